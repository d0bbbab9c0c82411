#pragma once
// Profile change notifications. A handler takes one value; an event holds any
// number of handlers and runs them in the order they were attached.
#include <functional>
#include <utility>
#include <vector>

template <class T>
using PlayerDataChangeHandler = std::function<void(T)>;

template <class T>
class PlayerDataChangeEvent {
public:
    using Handler = PlayerDataChangeHandler<T>;

    // Returns a token for Remove.
    int Add(Handler handler) {
        handlers_.emplace_back(++lastToken_, std::move(handler));
        return lastToken_;
    }
    PlayerDataChangeEvent& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    void Remove(int token) {
        std::erase_if(handlers_, [token](const auto& h) { return h.first == token; });
    }
    void Clear() { handlers_.clear(); }
    bool HasHandlers() const { return !handlers_.empty(); }
    size_t Count() const { return handlers_.size(); }

    // A handler may attach or detach handlers; the call runs the ones attached when it began.
    void Invoke(T value) const {
        auto snapshot = handlers_;
        for (const auto& [token, handler] : snapshot)
            if (handler) handler(value);
    }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int lastToken_ = 0;
};
