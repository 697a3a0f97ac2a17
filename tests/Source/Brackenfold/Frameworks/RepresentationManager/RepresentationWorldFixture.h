// The representation tests' world: the focus tests' project (option A places buildings A and B of
// three levels, 300 high) in a game world whose game instance has the global line renderer and tuneables
// with an editable light theme; every level of building A has an empty calculated plan, and the
// focus rests on placement A.
#pragma once

#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Data/BFCalculatedStructuralPlan.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationManager.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "tests/Source/Brackenfold/Data/FocusTestFixture.h"

#include <vector>

class URepresentationTestTuneables : public UBFTuneables
{
	DECLARE_CLASS(URepresentationTestTuneables, UBFTuneables)

public:
	FBFTheme& Light() { return LightMode; }
};

class FRepresentationWorldFixture : public FocusTestFixture
{
protected:
	static constexpr float LevelHeight = 300.0f;

	FRepresentationWorldFixture();
	~FRepresentationWorldFixture() override;

	FBFRepresentationManager& Representations() const { return *BFInitializedSingleton<FBFRepresentationManager>::Pin(); }
	FBFTheme& Theme() const { return Tuneables->Light(); }
	UBFLineBatchComponent& Lines() const { return *GameInstance->GlobalLineRenderer; }
	UBFCalculatedStructuralPlan& PlanOf(int32 Level) const { return *LevelsA[static_cast<std::size_t>(Level)]->CalculatedStructuralPlan; }
	FBFProductInstanceKey KeyOn(int32 Level, const FGuid& Instance) const { return {Instance, LevelsA[static_cast<std::size_t>(Level)]->GetObjectId()}; }

	// A new instance of the role with the physical positions in the level's plan of building A.
	FBFProductInstance& AddInstance(int32 Level, EBFStructuralRole Role, const std::vector<FVector>& Positions);

private:
	UBFGameInstance* GameInstance = nullptr;
	URepresentationTestTuneables* Tuneables = nullptr;
};
