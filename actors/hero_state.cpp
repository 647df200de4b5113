// The hero's state: all zero until a level set-up places him.
#include "actors/hero_state.h"

#include "platform/dump_format.h"

namespace actors {

// Defines every hero variable and registers them with the platform state registry: each int and
// double is named for dumps, and ResetHeroState is set up as the reset that zeroes them. The ints
// go through RegisterDumpInt, and the doubles through RegisterDumpValue with a formatting lambda.
// The reset lists and the dump lists name the same variables, so a new variable must be added to
// all four.
int HeroX, HeroY, HeroDir, HeroSpeed, HeroMoving, HeroFrame, HeroAnimTimer;
int Falling;
int Hanging, HangPhase, HangCount, HangIdle;
int InCart, CartKeyDelay, CartLock, CartExitGrace;
int RidingLift, OnLift;
double LiftTurn;
int StepTimer, StepToggle;
double WalkAnimDelay, PoseAnimDelay, PushAnimDelay, HangAnimDelay;
int StepInterval;
int AxeRowBase;

namespace {

// A variable left out of these lists keeps its old value across a reset.
void ResetHeroState() {
    for (int* v : {&HeroX, &HeroY, &HeroDir, &HeroSpeed, &HeroMoving, &HeroFrame, &HeroAnimTimer, &Falling,
                   &Hanging, &HangPhase, &HangCount, &HangIdle, &InCart, &CartKeyDelay, &CartLock,
                   &CartExitGrace, &RidingLift, &OnLift, &StepTimer, &StepToggle, &StepInterval, &AxeRowBase})
        *v = 0;
    for (double* v : {&LiftTurn, &WalkAnimDelay, &PoseAnimDelay, &PushAnimDelay, &HangAnimDelay}) *v = 0.0;
}

const platform::StateRegistration kRegistration("actors/hero_state", [] {
    struct Int {
        const char* name;
        // The reference binds to the global itself, so the registration is handed the variable
        // rather than a copy of its current value.
        const int& variable;
    };
    for (const Int& v : {Int{"HeroX", HeroX}, Int{"HeroY", HeroY}, Int{"HeroDir", HeroDir},
                         Int{"HeroSpeed", HeroSpeed}, Int{"HeroMoving", HeroMoving}, Int{"HeroFrame", HeroFrame},
                         Int{"HeroAnimTimer", HeroAnimTimer}, Int{"Falling", Falling}, Int{"Hanging", Hanging},
                         Int{"HangPhase", HangPhase}, Int{"HangCount", HangCount}, Int{"HangIdle", HangIdle},
                         Int{"InCart", InCart}, Int{"CartKeyDelay", CartKeyDelay}, Int{"CartLock", CartLock},
                         Int{"CartExitGrace", CartExitGrace}, Int{"RidingLift", RidingLift},
                         Int{"OnLift", OnLift}, Int{"StepTimer", StepTimer}, Int{"StepToggle", StepToggle},
                         Int{"StepInterval", StepInterval}, Int{"AxeRowBase", AxeRowBase}})
        platform::RegisterDumpInt(v.name, v.variable);
    // The doubles need their own struct because a const double& cannot bind to the ints' struct.
    struct Real {
        const char* name;
        const double& variable;
    };
    for (const Real& v : {Real{"LiftTurn", LiftTurn}, Real{"WalkAnimDelay", WalkAnimDelay},
                          Real{"PoseAnimDelay", PoseAnimDelay}, Real{"PushAnimDelay", PushAnimDelay},
                          Real{"HangAnimDelay", HangAnimDelay}})
        platform::RegisterDumpValue(v.name, [&value = v.variable] { return platform::DumpNumber(value); });
    platform::RegisterReset(ResetHeroState);
});

}  // namespace
}  // namespace actors
