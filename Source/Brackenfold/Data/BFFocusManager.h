// UBFFocusManager: the one writer of the focus chain, the containers the user works in from the
// root design option to the tip; it repairs the chain when the focused design option is removed.
#pragma once

#include "Platform/Object/Object.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Data/Structures/BFFocusChain.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"

#include <vector>

class UBFDataOwner;
class UBFFocusableDataObject;
class UBFProjectData;
class UBFTopLevelDesignOptionData;

class UBFFocusManager : public UObject
{
	DECLARE_CLASS(UBFFocusManager, UObject)

public:
	UBFFocusManager();

	// Stores the data owner and subscribes to the removal of design options on its broker.
	void SetDataOwner(UBFDataOwner* InDataOwner);
	UBFDataOwner* GetDataOwner() const { return DataOwner.Get(); }

	FBFFocusChain& GetFocusChain(UBFProjectData* Project);
	// Replaces the chain by the keys of the focusables, root first.
	bool SetNewFocusChain(UBFProjectData* Project, std::vector<UBFFocusableDataObject*> Focusables);
	// Keeps a design option of the project in focus after one was removed.
	void HandleDesignOptionRemoved(UBFProjectData* Project);

	TBFNamedEvent<> OnFocusChanged;
	TBFNamedEvent<UBFFocusableDataObject*> OnFocusRootChanged;
	TBFNamedEvent<> OnCurrentFocusChanged;

private:
	void HandleDesignOptionRemovedFromBroker(UBFTopLevelDesignOptionData* DesignOption);

	FBFFocusChain FocusChain;
	TWeakObjectPtr<UBFDataOwner> DataOwner;
};
