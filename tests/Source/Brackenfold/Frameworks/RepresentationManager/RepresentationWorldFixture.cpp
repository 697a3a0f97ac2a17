/*
 * Builds the world in which representation tests draw. The game instance is made first, because
 * the base fixture's constructor takes it, and is rooted against garbage collection until the
 * destructor releases it. The constructor then puts in the tuneables, gives each level of building
 * A a plan and sets the focus. Tests fill those plans through AddInstance.
 */
#include "tests/Source/Brackenfold/Frameworks/RepresentationManager/RepresentationWorldFixture.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFLevelData.h"

IMPLEMENT_CLASS(URepresentationTestTuneables, "/Script/BrackenfoldTests") {}

namespace
{
	UBFGameInstance* MakeGameInstance()
	{
		UBFGameInstance* Instance = NewObject<UBFGameInstance>();
		Instance->AddToRoot();
		return Instance;
	}
}

FRepresentationWorldFixture::FRepresentationWorldFixture()
	: FocusTestFixture(MakeGameInstance())
{
	GameInstance = Cast<UBFGameInstance>(World()->GetGameInstance());
	// Init is called just when the world's set-up has not yet produced the line renderer.
	if (GameInstance->GlobalLineRenderer == nullptr)
	{
		GameInstance->Init();
	}
	Tuneables = NewObject<URepresentationTestTuneables>(GameInstance, "RepresentationTuneables");
	GameInstance->TuneableDataAsset = Tuneables;
	for (UBFLevelData* Level : LevelsA)
	{
		Level->CalculatedStructuralPlan = MakeRegistered<UBFCalculatedStructuralPlan>(Level);
		Level->OverriddenLevelHeight = LevelHeight;
	}
	Manager()->SetNewFocusChain(Project(), {OptionA, PlacementA});
}

FRepresentationWorldFixture::~FRepresentationWorldFixture() { GameInstance->RemoveFromRoot(); }

FBFProductInstance& FRepresentationWorldFixture::AddInstance(int32 Level, EBFStructuralRole Role, const std::vector<FVector>& Positions)
{
	FBFProductInstance Instance;
	Instance.InstanceId = FGuid::NewGuid();
	Instance.LevelId = LevelsA[static_cast<std::size_t>(Level)]->GetObjectId();
	Instance.Role = Role;
	Instance.PhysicalPositions = Positions;
	// Refers to the element held by the plan, not to the local, so tests can go on editing it.
	return *PlanOf(Level).Instances.Add(Instance);
}
