// UBFDataOwner: the component that owns the open project, its change broker and its history.
#pragma once

#include "Platform/Framework/Components/ActorComponent.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

class UBFDataObjectChangeBroker;
class UBFProjectData;
class UBFProjectHistoryData;
struct FBFProjectHistoryEntry;

class UBFDataOwner : public UActorComponent
{
	DECLARE_CLASS(UBFDataOwner, UActorComponent)

public:
	UBFDataOwner();

	// Makes the project history and the change broker (one per data owner).
	void InitializeComponent() override;

	// Makes the entry's snapshot the current project: a copy of the project snapshot becomes the
	// project data, its objects registered and restored (an entry with only a key-plan snapshot is
	// not applied here).
	void RestoreFromHistoryEntry(const FBFProjectHistoryEntry& Entry);

	TObjectPtr<UBFProjectData> ProjectData;
	TObjectPtr<UBFProjectHistoryData> ProjectHistory;
	TObjectPtr<UBFDataObjectChangeBroker> Broker;
};
