#pragma once
// The names that the live objects of the process bear, in a scene or not, counted as they
// are made, renamed and destroyed: a search of the world by name asks here first.

#include <string_view>

namespace mq {

class Object;

/// Whether any live object is called this.
bool anyObjectNamed(std::string_view name);
/// The one live object called this; null when none is, or when several are or have been
/// since it was last the only one.
Object* soleObjectNamed(std::string_view name);

} // namespace mq
