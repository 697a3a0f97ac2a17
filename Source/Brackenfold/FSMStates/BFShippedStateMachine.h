// The application's state machine as it ships: a UUIFSM that starts in the init state, whose first
// state alias (the main state) is the workspace select state, with the default key mappings in the
// project's input settings.
#pragma once

class UQXFSMComponent;

namespace BFShippedStateMachine
{
// Gives the component the shipped machine, configured and initialised, unless it has a machine
// already; the application's start path does this once its player controller has begun play.
void Install(UQXFSMComponent& Component);
}
