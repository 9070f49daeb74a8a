#pragma once
// The error that the readers of clip, controller and timeline files throw: a content
// error whose message starts with "file:line: ", so that a wrong name is found at once.

#include "platform/scene/content_error.h"

namespace mq {

class AnimationFileError : public ContentError {
public:
    AnimationFileError(std::string file, int line, std::string message)
        : ContentError(std::move(file), line, std::move(message)) {}
};

} // namespace mq
