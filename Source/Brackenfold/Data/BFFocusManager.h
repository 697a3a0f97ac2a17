// UBFFocusManager: the one writer of the focus chain, the containers the user works in from the
// root design option to the tip.
//
// Every change tells the objects first and the manager's listeners after, in this order: the
// objects losing focus (root first, then the previous tip), the object gaining focus,
// OnFocusChanged, OnCurrentFocusChanged (only when the tip's GUID changed), and OnFocusRootChanged
// (only from SetNewFocusChain, only when the root changed).
#pragma once

#include "Platform/Core/Delegates/DelegateHandle.h"
#include "Platform/Core/Guid.h"
#include "Platform/Object/Object.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Data/Structures/BFFocusChain.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"

#include <vector>

class UBFBaseDataObject;
class UBFDataOwner;
class UBFFocusableDataObject;
class UBFLevelData;
class UBFProjectData;
class UBFTopLevelDesignOptionData;

class UBFFocusManager : public UObject
{
	DECLARE_CLASS(UBFFocusManager, UObject)

public:
	UBFFocusManager();

	// Stores the data owner and subscribes to the removal of design options on its broker.
	void SetDataOwner(UBFDataOwner* InDataOwner);
	UBFDataOwner* GetDataOwner() const;

	// The chain, made non-empty first. Every operation below reaches the chain through here.
	FBFFocusChain& GetFocusChain(UBFProjectData* Project);

	// One step into the focusable (an immediate focus child of the tip), or a new chain at a design
	// option. False, with nothing broadcast, when the chain holds the focusable already or the tip
	// does not take it as a child.
	bool SetFocus(UBFProjectData* Project, UBFFocusableDataObject* Focusable);
	// Replaces the chain by the keys of the focusables, root first. The previous tip loses focus
	// also when it stays, so one that leaves the chain loses it twice; the new tip always gains it.
	bool SetNewFocusChain(UBFProjectData* Project, std::vector<UBFFocusableDataObject*> Focusables);
	bool SetNewFocusRoot(UBFProjectData* Project, UBFFocusableDataObject* Root);
	// The tip of the project's chain when it is a level, else null.
	UBFLevelData* GetLevelInFocusChain(UBFProjectData* Project);
	// Back to the root alone.
	void ClearFocus(UBFProjectData* Project);
	// One step out; nothing with the root alone.
	void BackOutFocus(UBFProjectData* Project);
	// OnFocusChanged, then OnCurrentFocusChanged when the tip differs from the last signalled one.
	void SignalFocusChanges(UBFProjectData* Project);
	// Keeps the entries whose objects exist in the project that replaced the previous one (the first
	// design option when none does); only OnFocusChanged is broadcast.
	void ConvertFocusForNewProject(UBFProjectData* Project);
	// Cuts the chain above any focused object that leaves the project's registry. The binding is
	// weak on the manager, so a project that outlives the manager calls nothing.
	void BindToProject(UBFProjectData* Project);
	// Keeps a design option of the project in the chain: creates one when the project has none, and
	// restarts the chain at the first option when none of them is in it any longer.
	void EnsureRootInProject(UBFProjectData* Project, UBFBaseDataObject* ChangedObject = nullptr);
	// Before a default or rebuilt project is installed: the chain becomes the project's first design
	// option without any broadcast, and the project's app state gets a new visibility state owner.
	void ResetFocusForDefaultProject(UBFProjectData* Project);

	TBFNamedEvent<> OnFocusChanged;
	TBFNamedEvent<UBFFocusableDataObject*> OnFocusRootChanged;
	TBFNamedEvent<> OnCurrentFocusChanged;

private:
	void HandleObjectPreUnregistered(UBFBaseDataObject* Object, TWeakObjectPtr<UBFProjectData> Project);
	void HandleDesignOptionRemovedFromBroker(UBFTopLevelDesignOptionData* DesignOption);

	FBFFocusChain FocusChain;
	TWeakObjectPtr<UBFDataOwner> DataOwner;
	FDelegateHandle ProjectBinding;
	FGuid LastSignalledTip;
};
