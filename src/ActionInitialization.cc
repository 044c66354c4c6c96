#include "ActionInitialization.hh"

#include "EventAction.hh"
#include "GunPrimaryGenerator.hh"
#include "RunAction.hh"
#include "StackingAction.hh"
#include "SteppingAction.hh"
#include "TrackingAction.hh"

void ActionInitialization::Build() const {
  SetUserAction(new GunPrimaryGenerator);
  SetUserAction(new StackingAction);
  auto* runAction = new RunAction;
  SetUserAction(runAction);
  auto* steppingAction = new SteppingAction(runAction);
  SetUserAction(steppingAction);
  SetUserAction(new EventAction(runAction, steppingAction));
  SetUserAction(new TrackingAction);
}
