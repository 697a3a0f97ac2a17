// UBFFSMBasePartitionState: the base of the partition drawing states. Entering makes the partition
// tool active, gives it the state's role class, collision attributes, layers and partition
// initialiser, binds the inputs and starts it; the select button's press and release drive the
// tool's drag while a level is the focus tip, and the state returns to its parent when the tool
// finishes. Each concrete state names the role class of its partitions, the attributes of the
// lines they meet and the layers it shows; the base only reports that it was not told and answers
// empty values.
#pragma once

#include "Source/Brackenfold/Enums/BFAssemblyType.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Enums/BFVisibilityLayerName.h"
#include "Source/Brackenfold/FSMStates/CreationTools/BFFSMCreationToolBase.h"
#include "Source/Brackenfold/Tools/BFPartitionTool.h"

#include <vector>

class UClass;
struct FBFProductAssembly;

class UBFFSMBasePartitionState : public UBFFSMCreationToolBase
{
	DECLARE_CLASS(UBFFSMBasePartitionState, UBFFSMCreationToolBase)

public:
	void BeforeActive() override;
	void AfterInactive() override;
	void BindInputs() override;
	void UnbindInputs() override;
	// The tool backs out: the unplaced preview goes and the state returns.
	void Abort() override;

	// A class of polyline role.
	virtual UClass* GetPolylineRoleClass() const;
	virtual EBFPolylineAttributes GetCollisionPolylineAttributes() const;
	virtual std::vector<EBFVisibilityLayerName> GetRelevantVisibilityLayers() const;

	// The tool's EndDrag on release, else its BeginDrag; nothing unless a level is the focus tip.
	void HandleSelectPressedOrReleased(bool bReleased);
	UBFPartitionTool* GetPartitionTool();

	// Given to the tool on entry; unbound unless the concrete state sets it first.
	UBFPartitionTool::FOnPartitionCreated PartitionInitialiser;

protected:
	// The entry with the kind of partition set once the tool has started.
	void EnterWithKind(EBFAssemblyType Kind);
	// The entry's assembly copied into the held one, and the initialiser that gives new partitions
	// a copy of it; then the entry with the kind.
	void EnterWithAssembly(FBFProductAssembly& HeldAssembly, EBFAssemblyType Kind);
};
