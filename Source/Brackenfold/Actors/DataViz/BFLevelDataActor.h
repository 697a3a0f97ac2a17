// ABFLevelDataActor: stands for one level and shows its current key plan: one actor per space, deck
// region, key polyline, structural bay and deck partition polyline, and one boundary, roof,
// calculated deck, structural plan and underlay image actor. It follows the level, the level below,
// the focus (levels above the focused one are hidden) and the change broker.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/DataViz/BFBaseFocusableDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/Interfaces/BFHasUnderlayImage.h"

#include <string_view>

class ABFBaseDataVizActor;
class ABFBoundaryDataActor;
class ABFCalculatedDeckActor;
class ABFCalculatedStructuralPlanActor;
class ABFCosmeticRoofActor;
class ABFDeckPartitionPolylineActor;
class ABFDeckRegionDataActor;
class ABFPolyLineActor;
class ABFReferenceUnderlayImageActor;
class ABFSpaceDataActor;
class ABFStructuralPolyLineActor;
class UBFBuildingData;
class UBFDeckRegion;
class UBFKeyPlanData;
class UBFLevelData;
class UBFPolyLineData;
class UBFSpaceData;

class ABFLevelDataActor : public ABFBaseFocusableDataActor, public IBFHasUnderlayImage
{
	DECLARE_CLASS(ABFLevelDataActor, ABFBaseFocusableDataActor)

public:
	ABFLevelDataActor();

	TObjectPtr<ABFReferenceUnderlayImageActor>* GetImageUnderlayActorPointer() override;
	// The level's key plan's image slot; none without a key plan.
	TObjectPtr<UBFReferenceUnderlayImageData>* GetImageData() override;
	void SetFocusableOnImageActor(ABFReferenceUnderlayImageActor* ImageActor) override;

	// Also hides or shows every child but the calculated deck actor.
	void SetActorHiddenInGame(bool bNewHidden) override;
	void EndPlay(EEndPlayReason Reason) override;
	// Flagged space actors go once the space cache is idle, also after runs that end without
	// OnMeshesIntegrated (a full generation after a project was installed).
	void Tick(float DeltaSeconds) override;
	void PostInitializeComponents() override;
	void SpawnChildActors() override;
	void PruneChildActors() override;
	void DestroyChildActors();

	void HandleLevelChanged(UBFLevelData* Level);
	// Levels above the focused level are hidden; every other level is shown.
	void HandleFocusChanged();
	// Called by the building actor whenever it places its level actors again.
	void RefreshLevelBelow();
	// Handed on to the boundary and roof actors when it differs from the last one.
	void SetBuildingSelectionState(int32 State);

	void EnsureRoofActor();
	void EnsureStructuralPlanActor();
	void EnsureBoundaryActor(UBFPolyLineData* BoundaryPolyline);
	void SpawnSpaceActor(UBFSpaceData* Space);
	void SpawnDeckRegionActor(UBFDeckRegion* DeckRegion);
	void SpawnKeyPolylineActor(UBFPolyLineData* PolyLine);
	void SpawnStructuralBayActor(UBFPolyLineData* PolyLine);
	void SpawnDeckPartitionLineActor(UBFPolyLineData* PolyLine);
	void DestroyRemovedSpaceActors();

	int32 GetSelectionState() const { return SelectionState; }
	UBFLevelData* GetLevelBelow() const { return LevelBelow.Get(); }
	ABFSpaceDataActor* FindSpaceActor(const UBFSpaceData* Space) const;
	ABFDeckRegionDataActor* FindDeckRegionActor(const UBFDeckRegion* DeckRegion) const;
	ABFPolyLineActor* FindKeyPolylineActor(const UBFPolyLineData* PolyLine) const;
	ABFStructuralPolyLineActor* FindStructuralBayActor(const UBFPolyLineData* PolyLine) const;
	ABFDeckPartitionPolylineActor* FindDeckPartitionLineActor(const UBFPolyLineData* PolyLine) const;
	ABFBoundaryDataActor* GetBoundaryActor() const { return BoundaryActor.Get(); }
	ABFCalculatedDeckActor* GetCalculatedDeckActor() const { return CalculatedDeckActor.Get(); }
	ABFCosmeticRoofActor* GetRoofActor() const { return RoofActor.Get(); }
	ABFCalculatedStructuralPlanActor* GetStructuralPlanActor() const { return StructuralPlanActor.Get(); }
	ABFReferenceUnderlayImageActor* GetUnderlayImageActor() const { return KeyplanUnderlayImageActor.Get(); }
	// Every live child actor, maps first, then the single children.
	std::vector<AActor*> GetChildActors() const;

	TObjectPtr<USceneComponent> RootSceneComp;
	TObjectPtr<UBFKeyPlanData> CurrentKeyPlan;
	TObjectPtr<UBFBuildingData> BuildingData;

protected:
	void HandleKeyPlanUpdated(UBFKeyPlanData* KeyPlan);
	void HandleSpaceRemoved(UBFSpaceData* Space);
	void HandleDeckRegionAdded(UBFDeckRegion* DeckRegion);
	void HandleDeckRegionRemoved(UBFDeckRegion* DeckRegion);
	void HandlePolylineRemoved(UBFPolyLineData* PolyLine);

	int32 SelectionState = 0;
	TMap<TObjectPtr<UBFPolyLineData>, TObjectPtr<ABFPolyLineActor>> KeyPolylineActors;
	TMap<TObjectPtr<UBFPolyLineData>, TObjectPtr<ABFStructuralPolyLineActor>> StructuralBayActors;
	TMap<TObjectPtr<UBFPolyLineData>, TObjectPtr<ABFDeckPartitionPolylineActor>> DeckPartitionLineActors;
	TMap<TObjectPtr<UBFSpaceData>, TObjectPtr<ABFSpaceDataActor>> SpaceActors;
	TMap<TObjectPtr<UBFDeckRegion>, TObjectPtr<ABFDeckRegionDataActor>> DeckRegionActors;
	TObjectPtr<ABFBoundaryDataActor> BoundaryActor;
	TObjectPtr<ABFCalculatedDeckActor> CalculatedDeckActor;
	TObjectPtr<ABFCosmeticRoofActor> RoofActor;
	TObjectPtr<ABFCalculatedStructuralPlanActor> StructuralPlanActor;
	TObjectPtr<UBFLevelData> LevelBelow;
	TObjectPtr<ABFReferenceUnderlayImageActor> KeyplanUnderlayImageActor;

private:
	// The configured class when it is set and of the expected class; else null, reported once per
	// slot and actor.
	UClass* ResolveChildClass(UClass* Configured, UClass* Expected, std::string_view SlotName);
	// Spawns deferred at the identity, owned by this actor, with its owning keys; Prepare sets its
	// data member. Attaches and finishes it; null when the class is null or the spawn failed.
	template <typename T, typename FPrepare> T* SpawnChild(UClass* Class, FPrepare&& Prepare);
	// A polyline actor of the configured class in the map, unless the map holds the polyline.
	template <typename T>
	void SpawnPolylineChild(TMap<TObjectPtr<UBFPolyLineData>, TObjectPtr<T>>& Map, UBFPolyLineData* PolyLine, UClass* Configured,
		std::string_view SlotName, bool bIsKeyPolyline);
	// The level actor's root transform raised by the offset.
	void PlaceAtOffset(AActor* Child, double ZOffset) const;
	// Binds the roof refresh to the level below, which is re-read from the building.
	void RebindLevelBelow();
	// Destroys the flagged space actors at the end of the event context (at once outside one) when
	// the space cache has nothing to deliver; otherwise its next OnMeshesIntegrated does it.
	void ScheduleRemovedSpaceActors();
	void SubscribeToChanges();

	std::vector<std::string> ReportedClassSlots;
	bool bHasFlaggedSpaces = false;
};
