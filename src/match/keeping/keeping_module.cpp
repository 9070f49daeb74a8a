/*
 * Makes the keeping components available by name to authored content, and adds the stump and
 * review camera clips to the animation assets.
 */
#include "match/keeping/keeping_module.h"

#include "match/keeping/drs_script.h"
#include "match/keeping/hawk_eye.h"
#include "match/keeping/stumps_rig.h"
#include "match/keeping/umpire.h"
#include "match/keeping/wicket_keeper_script.h"
#include "match/keeping/wicket_script.h"
#include "platform/scene/component_registry.h"

void registerKeepingModule() {
    auto& r = mq::ComponentRegistry::shared();
    // The strings are the names that content uses for these types, so renaming a C++ class must
    // leave its string unchanged.
    r.add<WicketKeeperScript>("WicketKeeperScript");
    r.add<WKcatchTypeContainer>("WKcatchTypeContainer");
    r.add<WKConditionBowlerContainer>("WKConditionBowlerContainer");
    r.add<WicketKeeperPositionContainer>("WicketKeeperPositionContainer");
    r.add<WicketKeeperPositionContainerObject>("WicketKeeperPositionContainerObject");
    r.add<WicketScript>("WicketScript");
    r.add<StumpsRig>("StumpsRig");
    r.add<Umpire>("Umpire");
    r.add<DRSScript>("DRSScript");
    r.add<HawkEye>("HawkEye");
    r.add<HawkEyeLineRender>("HawkEyeLineRender");
    registerStumpClips();
    registerReviewCameraClips();
}
