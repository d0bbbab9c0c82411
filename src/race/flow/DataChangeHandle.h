#pragma once
// A change notification: handlers take the new value and run in the order they
// were attached. Handlers of destroyed listeners must be removed by their owners
// (or guard themselves with a Ref); a throwing handler is logged and the rest run.
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

template <class T>
class DataChangeHandle {
public:
    using Handler = std::function<void(T)>;
    // Returns a token for Remove.
    int Add(Handler handler) {
        handlers_.push_back({nextToken_, std::move(handler)});
        return nextToken_++;
    }
    void Remove(int token) { std::erase_if(handlers_, [token](const Entry& e) { return e.token == token; }); }
    void Clear() { handlers_.clear(); }
    size_t size() const { return handlers_.size(); }
    void Invoke(T value) const {
        // Copy: a handler may attach or detach others.
        auto snapshot = handlers_;
        for (auto& e : snapshot) {
            try {
                e.handler(value);
            } catch (const std::exception& ex) {
                Log::Error("Race", std::string("change handler failed: ") + ex.what());
            }
        }
    }

private:
    struct Entry {
        int token;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    int nextToken_ = 1;
};
