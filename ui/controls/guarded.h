#pragma once

#include <exception>
#include <utility>

namespace toolkit {

// The default handling of a failure that leaves an event handler: a box
// with the error icon, the application's title and the failure's message
// with a full stop appended. The program then goes on.
void ShowFailure(const std::exception& failure);
void ShowUnknownFailure();

// Wraps an event handler so that a failure leaving it gets the default
// handling instead of crossing Qt's event machinery. Every handler that a
// window connects goes through this.
template <typename Handler>
auto Guarded(Handler handler) {
    return [handler = std::move(handler)](auto&&...) {
        try {
            handler();
        } catch (const std::exception& failure) {
            ShowFailure(failure);
        } catch (...) {
            ShowUnknownFailure();
        }
    };
}

}  // namespace toolkit
