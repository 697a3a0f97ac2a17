/*
 * Queues at most one state transition and carries it out at the start of an Update. The change,
 * enter-child and return calls all end in Request, which fills PendingTransition; Update moves it
 * out, and ApplyTransition runs the states' events and switches CurrentState. StateStack holds the
 * suspended parents: ApplyTransition pushes one when a child is entered, and ReturnFromChildState
 * pops it. State objects come from CreatedStates by way of GetState, so their members survive from
 * one activation to the next.
 */
#include "Source/Brackenfold/FSMStates/FSM.h"

#include "Platform/Framework/World/World.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/GC/ReferenceCollector.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <utility>

void UFSM::Init()
{
	for (const TSubclassOf<UFSMState>& StateClass : InitialStates)
	{
		// Null entries are skipped, and a class listed twice finds the object made for its first
		// entry.
		if (StateClass.Get() != nullptr && CreatedStates.Find(StateClass) == nullptr)
		{
			CreateState(StateClass.Get());
		}
	}
	if (StartupState.Get() != nullptr)
	{
		// This only queues the change. CurrentState stays as it was until the next Update that is
		// not disabled.
		ChangeState(StartupState, nullptr);
	}
}

void UFSM::Update(float DeltaSeconds)
{
	// A transition that is already waiting stays queued while updates are off, and it goes on
	// blocking new requests until an Update applies it.
	if (bDisableUpdate)
	{
		return;
	}
	if (PendingTransition != nullptr)
	{
		// Moved out first, so that requests made while it is applied wait for the next update.
		std::unique_ptr<FStateTransition> Transition = std::move(PendingTransition);
		ApplyTransition(*Transition);
	}
	// CurrentState is read after the transition, so a new state is updated in the call that enters
	// it. If A requests B during its Update in frame 1, frame 2 deactivates A, activates B and
	// then updates B.
	if (CurrentState != nullptr)
	{
		CurrentState->Update(DeltaSeconds);
	}
}

void UFSM::ApplyTransition(FStateTransition& Transition)
{
	// With no current state there is nothing to deactivate or suspend. Entering a child then
	// pushes no entry, and a later return from that child can find the stack empty and be dropped.
	if (CurrentState != nullptr)
	{
		// Recorded before AfterInactive, so that nothing the old state does on leaving can change
		// the camera first.
		RecordCameraHistory();
		CurrentState->AfterInactive();
		if (Transition.Kind == EStateTransitionKind::EnterChild)
		{
			auto Entry = std::make_unique<FStateStackEntry>();
			Entry->ReturnState = CurrentState;
			Entry->ReturnMethod = Transition.ReturnMethod;
			Entry->NativeReturnMethod = Transition.NativeReturnMethod;
			StateStack.push_back(std::move(Entry));
		}
	}
	UFSMState* Target = Transition.TargetState;
	// Switched before the target's events run, so that code called from BeforeActive already sees
	// the target as the current state.
	CurrentState = Target;
	// Request refuses a null target. Should one arrive here anyway, the machine is left without a
	// current state.
	if (Target == nullptr)
	{
		return;
	}
	const bool bReturn = Transition.Kind == EStateTransitionKind::Return;
	if (!bReturn)
	{
		// Set before BeforeActive, which may read it. On a return the parent keeps its own data,
		// and the child's result goes to the return method instead.
		Target->UserData = Transition.UserData;
	}
	Target->BeforeActive();
	if (!bReturn)
	{
		Target->StateReady();
	}
	else if (Transition.NativeReturnMethod.IsBound())
	{
		Transition.NativeReturnMethod.Execute(Transition.UserData);
	}
	else
	{
		// EnterChildState stores only this delegate and EnterChildStateNative only the native one,
		// so at most one is bound. An unbound delegate is skipped, which lets a parent ignore its
		// child's result.
		Transition.ReturnMethod.ExecuteIfBound(Transition.UserData);
	}
}

// The stack is left alone by a change, so a state that replaces a child can still return to that
// child's parent.
void UFSM::ChangeState(TSubclassOf<UFSMState> NewStateClass, UObject* UserData)
{
	// Tested before anything else, so that a dropped request neither makes a state object nor
	// moves the user data.
	if (PendingTransition != nullptr)
	{
		return;
	}
	UFSMState* Target = GetState(NewStateClass);
	if (Target == nullptr)
	{
		return;
	}
	if (UserData != nullptr)
	{
		// Done only once a target is known. The data changes its outer at the time of the request,
		// before the transition is applied.
		UserData->Rename(nullptr, Target);
	}
	Request(Target, UserData, EStateTransitionKind::Change, {}, {});
}

void UFSM::EnterChildState(TSubclassOf<UFSMState> ChildStateClass, UObject* UserData, const FStateReturnMethodDelegate& ReturnMethod)
{
	// Tested here as well as in Request, because GetState would otherwise make a state object for
	// a request that is then dropped.
	if (PendingTransition == nullptr)
	{
		Request(GetState(ChildStateClass), UserData, EStateTransitionKind::EnterChild, ReturnMethod, {});
	}
}

void UFSM::EnterChildStateNative(TSubclassOf<UFSMState> ChildStateClass, UObject* UserData, FNativeStateReturnMethod NativeReturnMethod)
{
	if (PendingTransition == nullptr)
	{
		Request(GetState(ChildStateClass), UserData, EStateTransitionKind::EnterChild, {}, std::move(NativeReturnMethod));
	}
}

void UFSM::ReturnFromChildState(UObject* ReturnedData)
{
	if (PendingTransition != nullptr || StateStack.empty())
	{
		return;
	}
	// The innermost parent comes off first: if A enters B and B enters C, the stack is A, B, and a
	// return from C goes to B. From here until the transition is applied, the parent is held by
	// the pending transition and no longer by the stack.
	std::unique_ptr<FStateStackEntry> Entry = std::move(StateStack.back());
	StateStack.pop_back();
	Request(Entry->ReturnState, ReturnedData, EStateTransitionKind::Return, Entry->ReturnMethod, Entry->NativeReturnMethod);
}

void UFSM::ChangeToFirstStateAlias()
{
	auto First = StateAliases.begin();
	if (First != StateAliases.end())
	{
		ChangeState(First->Value, nullptr);
	}
}

UFSMState* UFSM::GetState(TSubclassOf<UFSMState> StateClass)
{
	UClass* Class = StateClass.Get();
	if (Class == nullptr)
	{
		return nullptr;
	}
	if (TObjectPtr<UFSMState>* Found = CreatedStates.Find(StateClass))
	{
		return *Found;
	}
	return CreateState(Class);
}

std::vector<UFSMState*> UFSM::GetSuspendedStates() const
{
	std::vector<UFSMState*> Parents;
	for (const std::unique_ptr<FStateStackEntry>& Entry : StateStack)
	{
		Parents.push_back(Entry->ReturnState);
	}
	return Parents;
}

void UFSM::Request(UFSMState* Target, UObject* UserData, EStateTransitionKind Kind, const FStateReturnMethodDelegate& ReturnMethod,
	FNativeStateReturnMethod NativeReturnMethod)
{
	// The null that GetState gives for an unusable class ends here, so the enter-child calls need
	// no test of their own.
	if (Target == nullptr || PendingTransition != nullptr)
	{
		return;
	}
	auto Transition = std::make_unique<FStateTransition>();
	Transition->TargetState = Target;
	Transition->UserData = UserData;
	Transition->Kind = Kind;
	Transition->ReturnMethod = ReturnMethod;
	Transition->NativeReturnMethod = std::move(NativeReturnMethod);
	PendingTransition = std::move(Transition);
}

void UFSM::RecordCameraHistory() const
{
	if (!FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::CameraHistory))
	{
		return;
	}
	// The world, the controller or a camera pawn may be missing; each missing link yields null and
	// nothing is recorded.
	UWorld* World = GetWorld();
	auto* Controller = World != nullptr ? Cast<ABFPlayerControllerV2>(World->GetFirstPlayerController()) : nullptr;
	if (ABFCameraPawn* Pawn = Controller != nullptr ? Controller->GetPawn<ABFCameraPawn>() : nullptr)
	{
		Pawn->AddToCameraHistory();
	}
}

UFSMState* UFSM::CreateState(UClass* StateClass)
{
	// An abstract class has no object to make: such a request is dropped like any other unusable class.
	if (StateClass->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	// The machine has to be the outer, because UFSMState::GetOwner finds it that way; under
	// another outer the state's requests would go nowhere.
	UFSMState* State = NewObject<UFSMState>(this, StateClass);
	if (State != nullptr)
	{
		CreatedStates.Add(TSubclassOf<UFSMState>(StateClass), State);
	}
	return State;
}

// PendingTransition and StateStack hold plain pointers inside native structs that are not
// registered as properties. The collector learns of those objects only here, so a new object
// pointer in either struct has to be reported here too.
void UFSM::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	auto* This = static_cast<UFSM*>(InThis);
	if (This->PendingTransition != nullptr)
	{
		Collector.AddReferencedObject(This->PendingTransition->TargetState, InThis);
		Collector.AddReferencedObject(This->PendingTransition->UserData, InThis);
	}
	for (std::unique_ptr<FStateStackEntry>& Entry : This->StateStack)
	{
		Collector.AddReferencedObject(Entry->ReturnState, InThis);
	}
	Super::AddReferencedObjects(InThis, Collector);
}

IMPLEMENT_CLASS(UFSM, "/Script/Brackenfold")
{
	Class.Property("InitialStates", &ThisClass::InitialStates, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("StateAliases", &ThisClass::StateAliases, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("CreatedStates", &ThisClass::CreatedStates, CPF_Transient);
	Class.Property("StartupState", &ThisClass::StartupState, CPF_Edit | CPF_BlueprintVisible);
	Class.Property("bDisableUpdate", &ThisClass::bDisableUpdate, CPF_Edit | CPF_BlueprintVisible);
	Class.Property("CurrentState", &ThisClass::CurrentState, CPF_Transient);
	Class.Property("States", &ThisClass::States, CPF_Transient);
	Class.Function("ChangeState", &ThisClass::ChangeState, {"NewStateClass", "UserData"}, FUNC_BlueprintCallable);
	Class.Function("ReturnFromChildState", &ThisClass::ReturnFromChildState, {"ReturnedData"}, FUNC_BlueprintCallable);
	Class.Function("GetState", &ThisClass::GetState, {"StateClass"}, FUNC_BlueprintCallable);
	Class.Function("Init", &ThisClass::Init, {}, FUNC_BlueprintCallable);
	Class.Function("Update", &ThisClass::Update, {"DeltaSeconds"}, FUNC_BlueprintCallable);
}
