// An event of the advert component that other components join and leave, each with one handler.
// A subscriber is known by its own address: joining again replaces its handler, and leaving needs
// only the address, so a component can join in its enable handler and leave in its disable handler.
// Handlers may join or leave (themselves or others) while the event is being raised: one that left
// is not called any more, one that joined is called from the next raise on.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    void Add(const void* subscriber, Handler handler) {
        Remove(subscriber);
        entries_.push_back(Entry{subscriber, ++serial_, std::move(handler)});
    }
    void Remove(const void* subscriber) {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                      [&](const Entry& e) { return e.subscriber == subscriber; }),
                       entries_.end());
    }
    bool Has(const void* subscriber) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.subscriber == subscriber; });
    }
    std::size_t size() const { return entries_.size(); }

    void Raise(Args... args) {
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& e : snapshot) {
            const bool stillThere = std::any_of(entries_.begin(), entries_.end(),
                                                [&](const Entry& x) { return x.serial == e.serial; });
            if (stillThere && e.handler) e.handler(args...);
        }
    }

private:
    struct Entry {
        const void* subscriber;
        std::uint64_t serial;
        Handler handler;
    };
    std::vector<Entry> entries_;
    std::uint64_t serial_ = 0;
};
