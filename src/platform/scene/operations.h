#pragma once
// Binding authored calls to the operations that components offer in describe():
//
//   "answer(1)"       answer on the nearest component offering it, from the object up its parents
//   "Panel.close()"   close on a component of the object at that path
//   "show"            an operation without argument; "()" may be left out
//
// The argument is read as the operation's parameter type (a number, a bool, an enum by
// name, a string, quoted or not). Clicks, clip events and timeline markers all bind this way.

#include "platform/core/fields.h"

#include <functional>
#include <string>
#include <string_view>

namespace mq {

class Object;

/// An authored call split into its parts.
struct OperationCall {
    std::string target; // object path, "" for the search up the tree
    std::string name;
    std::string argument;
};

/// Splits "Target.op(arg)"; false when the text is not a call.
bool parseOperationCall(std::string_view text, OperationCall& call);

/// Finds a path given in a call's target; by default, a descendant of `from`.
using ObjectLookup = std::function<Object*(std::string_view path)>;

/// Binds cb (whose text is the authored call) to its operation, found from `from`. The bound
/// call does nothing once the operation's component is gone. Returns "" on success, else
/// the reason (and cb stays unbound).
std::string bindCallback(Callback& cb, Object& from, const ObjectLookup& lookup = {});

/// Binds and calls at once (clip events, markers); "" on success, else the reason.
std::string callOperation(Object& from, std::string_view text);

} // namespace mq
