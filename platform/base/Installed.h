#pragma once

#include <stdexcept>
#include <utility>

/// Base of a service that the whole program shares: the newest living instance is what `Get` returns.
/// The application makes the real ones and tests make their own, so nothing outlives its run.
template <typename Service>
class Installed {
public:
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

    static Service& Get() {
        if (!current)
            throw std::logic_error("A platform service was used before it was made.");
        return static_cast<Service&>(*current);
    }
    static bool Exists() { return current != nullptr; }

protected:
    Installed() : previous(std::exchange(current, this)) {}
    ~Installed() { current = previous; }

private:
    static inline Installed* current = nullptr;
    Installed* previous;
};
