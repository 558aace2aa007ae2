#pragma once

#include <functional>
#include <utility>

// The one test seam of a modal entry point. While a hook is set, the entry point builds and shows
// nothing: the hook sees what would have been asked and its result is the answer. Owner names the
// class the seam belongs to, so that two entry points with the same request and result types keep
// apart hooks.
template <typename Owner, typename RequestType, typename ResultType>
class TestSeam
{
public:
    using Request = RequestType;
    using Result = ResultType;
    using Hook = std::function<Result(const Request&)>;

    static void set(Hook hook) { hook_() = std::move(hook); }
    static bool isSet() { return bool(hook_()); }
    static Result answer(const Request& request) { return hook_()(request); }

private:
    static Hook& hook_()
    {
        static Hook hook;
        return hook;
    }
};
