#pragma once
// The error that the readers of clip, controller and timeline files throw: its message
// starts with "file:line: " so that a wrong name in content is found at once.

#include <stdexcept>
#include <string>

namespace mq {

class AnimationFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace mq
