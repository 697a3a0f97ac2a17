// Actors, components and a game instance that record what happens to them, for the framework tests.
#pragma once

#include "Platform/Framework/Components/InputComponent.h"
#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Framework/Engine/GameInstance.h"
#include "Platform/Framework/Engine/GameViewportClient.h"
#include "Platform/Framework/GameFramework/Actor.h"
#include "Platform/Framework/GameFramework/GameModeBase.h"
#include "Platform/Framework/GameFramework/Pawn.h"
#include "Platform/Framework/GameFramework/PlayerController.h"

#include <string>
#include <vector>

// Everything recorded, in order: "Name:Event".
std::vector<std::string>& FrameworkLog();

// A component that logs its life cycle and counts its ticks.
class URecordingComponent : public UActorComponent
{
	DECLARE_CLASS(URecordingComponent, UActorComponent)

	URecordingComponent();

	// Raised once per TickComponent call; also visible to reflection.
	int32 Ticks = 0;

	void OnRegister() override;
	void InitializeComponent() override;
	void BeginPlay() override;
	void EndPlay(EEndPlayReason Reason) override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
};

// An actor with a root and a recording component. It logs its own life cycle and doubles as the
// target for timer and input bindings.
class ARecordingActor : public AActor
{
	DECLARE_CLASS(ARecordingActor, AActor)

	ARecordingActor();

	// Both subobjects are made in the constructor and registered as properties.
	TObjectPtr<USceneComponent> Root;
	TObjectPtr<URecordingComponent> Recorder;
	// One entry per Tick, in order.
	std::vector<float> TickDeltas;
	int32 TimerFires = 0;

	void PostInitializeComponents() override;
	void BeginPlay() override;
	void EndPlay(EEndPlayReason Reason) override;
	void Tick(float DeltaSeconds) override;
	void OnTimer();
	void OnAction();
	// Value is the payload given when the action was bound, so it tells which binding fired.
	void OnActionWithValue(float Value);
	void OnAxis(float Value);
	// One entry per axis call, with several bound axes mixed in call order.
	std::vector<float> AxisValues;
	std::vector<float> ActionValues;
	int32 Actions = 0;
};

// Counts the "Jump" presses that reach the pawn's own bindings.
class ATestPawn : public APawn
{
	DECLARE_CLASS(ATestPawn, APawn)

	int32 PawnActions = 0;
	void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;
	void OnPawnAction() { ++PawnActions; }
};

// Differs from its base only in the default pawn class.
class ATestGameMode : public AGameModeBase
{
	DECLARE_CLASS(ATestGameMode, AGameModeBase)

	ATestGameMode();
};

// Logs its start and end, which mark the outer bounds of a loop's run.
class UTestGameInstance : public UGameInstance
{
	DECLARE_CLASS(UTestGameInstance, UGameInstance)

	void Init() override;
	void OnStart() override;
	void Shutdown() override;
};

// Stores the delta of each frame.
class UTestViewportClient : public UGameViewportClient
{
	DECLARE_CLASS(UTestViewportClient, UGameViewportClient)

	std::vector<float> Deltas;
	void Tick(float DeltaTime) override;
};
