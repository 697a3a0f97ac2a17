/*
 * Builds the world the data-visualisation tests run in and the helpers that fill it. The game
 * instance is made and rooted before the base fixture is constructed, because the base takes it as
 * an argument; the constructor body then attaches the tuneables, provides a visibility state owner
 * and focuses a level. Helpers that spawn actors assign their data between SpawnActorDeferred and
 * FinishSpawning, so that the set-up run by the latter finds it. Helpers that change a key plan or
 * add a level actor end with a snapshot request to the broker.
 */
#include "DataVizTestFixture.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFVisibilityStateOwner.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Frameworks/Style/BFStyleManager.h"

IMPLEMENT_CLASS(UDataVizTestTuneables, "/Script/BrackenfoldTests") {}

IMPLEMENT_CLASS(ADataVizTestActor, "/Script/BrackenfoldTests") {}

// Counts every call, including one that leaves the actor as it was, so a test can tell how often
// visibility was evaluated and not just its outcome.
void ADataVizTestActor::HandleVisibilityStateChangedInternal(const FBFVisibilityState& /*State*/, EBFFocusState FocusState, bool bShown)
{
	++NumVisibilityEvaluations;
	LastFocusState = FocusState;
	SetDataVizVisibility(bShown, /*bUpdateContent=*/true);
}

// Static because it runs in the constructor's initialiser list, before this fixture's own members
// exist. Rooting keeps the instance from garbage collection until the destructor releases it.
UBFGameInstance* FDataVizTestFixture::MakeGameInstance()
{
	UBFGameInstance* Instance = NewObject<UBFGameInstance>();
	Instance->AddToRoot();
	return Instance;
}

FDataVizTestFixture::FDataVizTestFixture()
	: FocusTestFixture(MakeGameInstance())
{
	// Fetched back from the world: the member is initialised to null after the base constructor
	// has run, so a pointer stored earlier would be lost.
	GameInstance = Cast<UBFGameInstance>(World()->GetGameInstance());
	TestTuneables = NewObject<UDataVizTestTuneables>(GameInstance, "DataVizTuneables");
	GameInstance->TuneableDataAsset = TestTuneables;
	UBFAppState* AppState = Project()->AppState;
	if (AppState->VisibilityStateOwner == nullptr)
	{
		AppState->VisibilityStateOwner = NewObject<UBFVisibilityStateOwner>(AppState);
	}
	AppState->VisibilityStateOwner->BindDataEvents(Project());
	// Drains the queue before the focus changes. Nothing is drained after the focus chain is set,
	// so a test that relies on deferred focus work has to process the tasks itself.
	ProcessGameThreadTasks();
	// Shown objects are those of the focused level unless a test focuses elsewhere.
	Manager()->SetNewFocusChain(Project(), {OptionA, PlacementA, LevelsA[0]});
}

FDataVizTestFixture::~FDataVizTestFixture() { GameInstance->RemoveFromRoot(); }

UBFStyleManager* FDataVizTestFixture::StyleManager() const { return Owner()->StyleManager; }

// The outer is the level's key plan if it has one, otherwise the level. The three-node polyline is
// not added to KeyplanItems, unlike one from AddToKeyPlan.
UBFPolyLineData* FDataVizTestFixture::MakeGuideOnLevel()
{
	UObject* Outer = LevelsA[0]->KeyPlan != nullptr ? static_cast<UObject*>(LevelsA[0]->KeyPlan) : LevelsA[0];
	return MakePolyline(Outer, UBFGuidePolylineRole::StaticClass(), 3);
}

ADataVizTestActor* FDataVizTestFixture::SpawnTestActor(UBFBaseDataObject* Data, UBFPolyLineData* PolyLine)
{
	ADataVizTestActor* Actor = World()->SpawnActorDeferred<ADataVizTestActor>(nullptr, FTransform());
	Actor->Data = Data;
	Actor->PolyLine = PolyLine;
	Actor->SetOwningDataKeys(OptionA, PlacementA, LevelsA[0]);
	// Sets all eight bits of the mask, so focus does not hide the actor until a test passes a
	// narrower one.
	Actor->SetVisibleFocusStates(0xFF);
	Actor->FinishSpawning(FTransform());
	return Actor;
}

// The plan always belongs to building A, so the level passed in should be one of that building's.
UBFKeyPlanData* FDataVizTestFixture::GiveKeyPlan(UBFLevelData* Level)
{
	UBFKeyPlanData* KeyPlan = UBFKeyPlanData::CreateKeyPlan(Project(), BuildingA, "Plan");
	BuildingA->AddKeyPlan(KeyPlan);
	Level->SetKeyPlan(KeyPlan, /*bForce=*/true);
	Broker()->RequestSnapshotUpdate();
	return KeyPlan;
}

UBFPolyLineData* FDataVizTestFixture::AddToKeyPlan(UBFKeyPlanData* KeyPlan, UClass* RoleClass)
{
	UBFPolyLineData* PolyLine = MakePolyline(KeyPlan, RoleClass, 2);
	// Has to come before the snapshot request, so that the refresh finds the polyline among the
	// plan's items.
	KeyPlan->KeyplanItems.Add(PolyLine);
	Broker()->RequestSnapshotUpdate();
	return PolyLine;
}

ABFLevelDataActor* FDataVizTestFixture::SpawnLevelActor(UBFLevelData* Level)
{
	ABFLevelDataActor* Actor = World()->SpawnActorDeferred<ABFLevelDataActor>(nullptr, FTransform());
	Actor->DesignOptionData = OptionA;
	Actor->PlacementData = PlacementA;
	Actor->LevelData = Level;
	// The same level as LevelData, held through the focusable base; the two have to agree.
	Actor->FocusableData = Level;
	Actor->FinishSpawning(FTransform());
	// The broker's watch index takes in new subscriptions when it next refreshes; a removal before
	// that would not reach them.
	Broker()->RequestSnapshotUpdate();
	return Actor;
}

void FDataVizTestFixture::ShowAllLayers()
{
	std::vector<EBFVisibilityLayerName> Layers;
	// Count is the end marker and not a layer, so the loop stops before it.
	for (int32 Layer = 0; Layer < static_cast<int32>(EBFVisibilityLayerName::Count); ++Layer)
	{
		Layers.push_back(static_cast<EBFVisibilityLayerName>(Layer));
	}
	FBFVisibilityManager::SetLayerFlags(Layers, /*bVisible=*/true, /*bEditable=*/std::nullopt);
}
