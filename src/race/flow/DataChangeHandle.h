#pragma once
// A change notification: handlers take the new value and run in the order they
// were attached. Handlers of destroyed listeners must be removed by their owners
// (or guard themselves with a Ref); a throwing handler is logged and the rest run.
//
// A handler may attach or detach others while it runs, so each call walks a
// snapshot. Counters change many times a race step: the snapshot is a member
// vector of shared handles, so once it has grown a call allocates nothing (a
// nested call of the same handle takes a local snapshot).
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

template <class T>
class DataChangeHandle {
public:
    using Handler = std::function<void(T)>;
    // Returns a token for Remove.
    int Add(Handler handler) {
        handlers_.push_back({nextToken_, std::make_shared<Handler>(std::move(handler))});
        // Handlers attach at set-up: the snapshot's room is made then, not at a
        // counter's first change in the middle of a race.
        snapshot_.reserve(handlers_.size());
        return nextToken_++;
    }
    void Remove(int token) { std::erase_if(handlers_, [token](const Entry& e) { return e.token == token; }); }
    void Clear() { handlers_.clear(); }
    size_t size() const { return handlers_.size(); }
    void Invoke(T value) const {
        std::vector<std::shared_ptr<Handler>> local;
        const bool outer = !invoking_;
        std::vector<std::shared_ptr<Handler>>& snapshot = outer ? snapshot_ : local;
        invoking_ = true;
        snapshot.clear();
        for (const Entry& e : handlers_) snapshot.push_back(e.handler);
        for (const auto& handler : snapshot) {
            try {
                (*handler)(value);
            } catch (const std::exception& ex) {
                Log::Error("Race", std::string("change handler failed: ") + ex.what());
            }
        }
        if (outer) {
            snapshot.clear();  // keeps its capacity
            invoking_ = false;
        }
    }

private:
    struct Entry {
        int token;
        std::shared_ptr<Handler> handler;
    };
    std::vector<Entry> handlers_;
    mutable std::vector<std::shared_ptr<Handler>> snapshot_;
    mutable bool invoking_ = false;
    int nextToken_ = 1;
};
