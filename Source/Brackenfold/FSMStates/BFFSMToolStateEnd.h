// How the drag and marquee child states end: the active tool ends, then every action and axis
// binding leaves the input component, so that none of theirs is left when the parent resumes.
#pragma once

class UBaseUIFSMState;

namespace BFFSMToolStateEnd
{
void EndToolAndBindings(UBaseUIFSMState& State);
}
