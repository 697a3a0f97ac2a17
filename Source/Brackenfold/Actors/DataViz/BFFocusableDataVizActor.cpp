/*
 * Ties the mesh's stencil value to the project's focus. PostInitializeComponents subscribes
 * HandleFocusChanged to the focus manager, and the handler recomputes the value from scratch out
 * of the current focus chain and SelectionState, so it can run at any time and in any order.
 */
#include "Source/Brackenfold/Actors/DataViz/BFFocusableDataVizActor.h"

#include "Platform/Framework/World/World.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

void ABFFocusableDataVizActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	const UWorld* World = GetWorld();
	if (World == nullptr || !World->IsGameWorld() || GetProjectFocusables().empty())
	{
		return;
	}
	if (UBFFocusManager* FocusManager = BFWorldAccess::GetFocusManager(this))
	{
		// Dropping this actor's earlier bindings first keeps a repeated initialisation from
		// running the handler twice per change.
		FocusManager->OnFocusChanged.RemoveAll(this);
		FocusManager->OnFocusChanged.AddUObject(this, &ThisClass::HandleFocusChanged);
		// The event reports later changes, so the present focus is applied by hand once.
		HandleFocusChanged();
	}
}

void ABFFocusableDataVizActor::HandleFocusChanged()
{
	const std::vector<UBFFocusableDataObject*> Focusables = GetProjectFocusables();
	if (Focusables.empty())
	{
		BF_REPORT_UNEXPECTED_CODE_ENTRY();
		return;
	}
	UBFFocusManager* FocusManager = BFWorldAccess::GetFocusManager(this);
	bool bFocused = false;
	for (UBFFocusableDataObject* Focusable : Focusables)
	{
		UBFProjectData* Project = Focusable != nullptr ? Focusable->GetProjectData(/*bThroughDataOwner=*/false) : nullptr;
		// A focusable that can be the focus root is passed over, so being the tip never marks the
		// mesh through it.
		if (FocusManager == nullptr || Project == nullptr || Focusable->CanBeFocusRoot())
		{
			continue;
		}
		if (FocusManager->GetFocusChain(Project).GetTipObject(Project) == Focusable)
		{
			bFocused = true;
			break;
		}
	}
	if (DynamicMeshComponent != nullptr)
	{
		// With selection state 2 the value is 102 while focused and 2 otherwise.
		DynamicMeshComponent->SetCustomDepthStencilValue(SelectionState + (bFocused ? FocusStencilOffset : 0));
	}
}

IMPLEMENT_CLASS(ABFFocusableDataVizActor, "/Script/Brackenfold") {}
