// UBaseUIFSMState: the base of the tool states. A state finds its player controller through its
// outer chain on first use, and through it the data owner and its change broker, the tools
// manager and the focus manager. Its UI mode says what becoming active does to the page.
#pragma once

#include "Platform/Object/Object.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Enums/FSMUIMode.h"

class ABFPlayerControllerV2;
class UBFDataObjectChangeBroker;
class UBFDataOwner;
class UBFDesignCanvas;

class UBaseUIFSMState : public UObject
{
	DECLARE_CLASS(UBaseUIFSMState, UObject)

public:
	// The first player controller in the outer chain, kept once found; null when there is none.
	ABFPlayerControllerV2* GetPlayerController();
	UBFDataOwner* GetDataOwner();
	UBFDataObjectChangeBroker* GetChangeBroker();
	// The canvas of the current project's focus root while that is a top-level design option;
	// null otherwise.
	UBFDesignCanvas* GetFocusedDesignCanvas();

	EFSMUIMode UIMode = EFSMUIMode::NoChange;

private:
	TWeakObjectPtr<ABFPlayerControllerV2> CachedPlayerController;
};
