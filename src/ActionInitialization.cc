#include "ActionInitialization.hh"

#include "GunPrimaryGenerator.hh"
#include "StackingAction.hh"

void ActionInitialization::Build() const {
  SetUserAction(new GunPrimaryGenerator);
  SetUserAction(new StackingAction);
}
