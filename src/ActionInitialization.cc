#include "ActionInitialization.hh"

#include "PrimaryGeneratorAction.hh"
#include "StackingAction.hh"

void ActionInitialization::Build() const {
  SetUserAction(new PrimaryGeneratorAction);
  SetUserAction(new StackingAction);
}
