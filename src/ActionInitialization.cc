/*
 * Registers one instance of each user action with the run manager, which takes them over.
 */
#include "ActionInitialization.hh"

#include "EventAction.hh"
#include "PrimaryGeneratorAction.hh"
#include "RunAction.hh"
#include "StackingAction.hh"
#include "SteppingAction.hh"
#include "TrackingAction.hh"

void ActionInitialization::Build() const {
  SetUserAction(new PrimaryGeneratorAction);
  SetUserAction(new StackingAction);
  // Created first because the stepping and event actions receive its pointer.
  auto* runAction = new RunAction;
  SetUserAction(runAction);
  auto* steppingAction = new SteppingAction(runAction);
  SetUserAction(steppingAction);
  SetUserAction(new EventAction(runAction, steppingAction));
  SetUserAction(new TrackingAction);
}
