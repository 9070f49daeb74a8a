#include "match/fielding/fielder_data_scriptable.h"

#include <algorithm>

namespace match {

float FielderDataScriptable::FielderAniamtionContainer::contactTime() const {
    return _Clip ? _Clip->length * std::clamp(_CollectPerc, 0.f, 1.f) : 0.f;
}

const FielderDataScriptable::FielderAniamtionContainer*
FielderDataScriptable::GetFielderAnimationContainer(FielderAnimationType type) const {
    for (auto& row : _FielderAniamtionContainerList)
        if (row._FielderAnimationType == type) return &row;
    return nullptr;
}

FielderDataScriptable FielderDataScriptable::build() { return {}; }

const FielderDataScriptable& FielderDataScriptable::shared() {
    static const FielderDataScriptable asset = build();
    return asset;
}

const std::vector<PickPointContainer>& fielderPickPoints() {
    static const std::vector<PickPointContainer> points;
    return points;
}

} // namespace match
