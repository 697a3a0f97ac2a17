// The data-visualisation tests' world: the focus tests' project in a game world whose game instance
// carries tuneables with editable themes, and a data-visualisation actor that shows what it is given.
#pragma once

#include "Source/Brackenfold/Actors/DataViz/BFFocusableDataVizActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFLevelDataActor.h"
#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "tests/Source/Brackenfold/Data/FocusTestFixture.h"

class UDataVizTestTuneables : public UBFTuneables
{
	DECLARE_CLASS(UDataVizTestTuneables, UBFTuneables)

public:
	FBFTheme& Light() { return LightMode; }
	FBFTheme& Dark() { return DarkMode; }
};

// Shows Data and PolyLine; the visibility handler records its arguments and shows the actor when it
// is shown in the focus state.
class ADataVizTestActor : public ABFFocusableDataVizActor
{
	DECLARE_CLASS(ADataVizTestActor, ABFFocusableDataVizActor)

public:
	UBFBaseDataObject* GetData() const override { return Data; }
	UBFPolyLineData* GetPolyLineFromData() const override { return PolyLine; }
	void HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState FocusState, bool bShown) override;

	void SetVisibleFocusStates(uint8 Mask) { VisibleFocusStates = Mask; }
	const std::shared_ptr<FDynamicMesh3>& GetPendingMesh() const { return PendingMesh; }

	UBFBaseDataObject* Data = nullptr;
	UBFPolyLineData* PolyLine = nullptr;
	int32 NumVisibilityEvaluations = 0;
	EBFFocusState LastFocusState = EBFFocusState::None;
};

class FDataVizTestFixture : public FocusTestFixture
{
protected:
	FDataVizTestFixture();
	~FDataVizTestFixture() override;

	UDataVizTestTuneables* Tuneables() const { return TestTuneables; }
	UBFStyleManager* StyleManager() const;
	// A guide polyline on the first level of building A, registered.
	UBFPolyLineData* MakeGuideOnLevel();
	// Spawned with the keys of option A, placement A and its first level.
	ADataVizTestActor* SpawnTestActor(UBFBaseDataObject* Data, UBFPolyLineData* PolyLine);
	// A new key plan of building A (holding its boundary), given to the level.
	UBFKeyPlanData* GiveKeyPlan(UBFLevelData* Level);
	// A polyline of the role (none for null) with two nodes among the key plan's items, registered
	// and known to the broker.
	UBFPolyLineData* AddToKeyPlan(UBFKeyPlanData* KeyPlan, UClass* RoleClass);
	// The actor of a level of building A in option A.
	ABFLevelDataActor* SpawnLevelActor(UBFLevelData* Level);
	// An actor of the class showing the polyline, with the keys of option A, placement A and the level.
	template <typename T> T* SpawnPolyLineActor(UBFPolyLineData* PolyLine, UBFLevelData* Level, bool bIsKeyPolyline = true)
	{
		T* Actor = World()->template SpawnActorDeferred<T>(nullptr, FTransform());
		Actor->PolyLineData = PolyLine;
		Actor->bIsKeyPolyline = bIsKeyPolyline;
		Actor->SetOwningDataKeys(OptionA, PlacementA, Level);
		Actor->FinishSpawning(FTransform());
		return Actor;
	}
	// Every visibility layer visible.
	static void ShowAllLayers();

private:
	static UBFGameInstance* MakeGameInstance();

	UBFGameInstance* GameInstance = nullptr;
	UDataVizTestTuneables* TestTuneables = nullptr;
};
