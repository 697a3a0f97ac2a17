/*
 * Implements the recording classes: their overrides call the base class and add a "Name:Event"
 * entry to one shared log, or count calls and store the values passed. Whether an override records
 * before or after its base call decides where its entry stands among those the base call causes.
 * Tests clear the log, run the framework and compare entries, so changing a text or a call order
 * here changes what they see.
 */
#include "FrameworkTestTypes.h"

#include "Platform/Framework/World/World.h"
#include "Platform/Object/Reflection/Registration.h"

// The function-local static is built on first use and shared by all callers; entries stay until a
// caller clears them.
std::vector<std::string>& FrameworkLog()
{
	static std::vector<std::string> Log;
	return Log;
}

namespace
{
	// For example, an object named "Recorder" and the event "Tick" give "Recorder:Tick".
	void Record(const UObject* Object, const char* Event)
	{
		FrameworkLog().push_back(Object->GetName() + ":" + Event);
	}
}

IMPLEMENT_CLASS(URecordingComponent, "/Script/FrameworkTests")
{
	// Registers the member under a name, so reflection can find it.
	Class.Property("Ticks", &ThisClass::Ticks);
}

URecordingComponent::URecordingComponent()
{
	// Opts in to InitializeComponent; the next line does the same for ticking.
	bWantsInitializeComponent = true;
	PrimaryComponentTick.bCanEverTick = true;
}

void URecordingComponent::OnRegister()
{
	UActorComponent::OnRegister();
	// Recorded after the base call, so the entry means that the base class has finished
	// registering.
	Record(this, "OnRegister");
}

void URecordingComponent::InitializeComponent()
{
	UActorComponent::InitializeComponent();
	Record(this, "InitializeComponent");
}

void URecordingComponent::BeginPlay()
{
	UActorComponent::BeginPlay();
	Record(this, "BeginPlay");
}

void URecordingComponent::EndPlay(EEndPlayReason Reason)
{
	// Only Quit gets its own text; other reasons are logged as plain "EndPlay". The entry is
	// written before the base class ends play.
	Record(this, Reason == EEndPlayReason::Quit ? "EndPlay(Quit)" : "EndPlay");
	UActorComponent::EndPlay(Reason);
}

void URecordingComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	UActorComponent::TickComponent(DeltaTime, TickType, ThisTickFunction);
	++Ticks;
	Record(this, "Tick");
}

IMPLEMENT_CLASS(ARecordingActor, "/Script/FrameworkTests")
{
	Class.Property("Root", &ThisClass::Root);
	Class.Property("Recorder", &ThisClass::Recorder);
	// OnTimer is registered by name, unlike the input handlers below, which are bound by member
	// pointer.
	Class.Function("OnTimer", &ThisClass::OnTimer);
}

ARecordingActor::ARecordingActor()
{
	PrimaryActorTick.bCanEverTick = true;
	Root = CreateDefaultSubobject<USceneComponent>("Root");
	SetRootComponent(Root);
	Recorder = CreateDefaultSubobject<URecordingComponent>("Recorder");
}

void ARecordingActor::PostInitializeComponents()
{
	AActor::PostInitializeComponents();
	Record(this, "PostInitializeComponents");
}

void ARecordingActor::BeginPlay()
{
	// Recorded first, so the actor's entry comes ahead of anything logged during the base call,
	// such as by its components.
	Record(this, "BeginPlay");
	AActor::BeginPlay();
}

void ARecordingActor::EndPlay(EEndPlayReason Reason)
{
	Record(this, Reason == EEndPlayReason::Quit ? "EndPlay(Quit)" : "EndPlay");
	AActor::EndPlay(Reason);
}

void ARecordingActor::Tick(float DeltaSeconds)
{
	// Keeps the delta too, as the log entry only shows that a tick happened.
	TickDeltas.push_back(DeltaSeconds);
	Record(this, "Tick");
}

void ARecordingActor::OnTimer()
{
	++TimerFires;
	Record(this, "Timer");
}

void ARecordingActor::OnAction()
{
	++Actions;
}

void ARecordingActor::OnActionWithValue(float Value)
{
	ActionValues.push_back(Value);
}

void ARecordingActor::OnAxis(float Value)
{
	AxisValues.push_back(Value);
}

IMPLEMENT_CLASS(ATestPawn, "/Script/FrameworkTests")
{
}

void ATestPawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	// Binds on the component handed in, which is the pawn's and not the controller's, so tests can
	// check which of the two gets "Jump".
	PlayerInputComponent->BindAction("Jump", IE_Pressed, this, &ATestPawn::OnPawnAction);
}

IMPLEMENT_CLASS(ATestGameMode, "/Script/FrameworkTests")
{
}

ATestGameMode::ATestGameMode()
{
	// Makes the framework spawn an ATestPawn for the player, which tests then reach by a cast.
	DefaultPawnClass = ATestPawn::StaticClass();
}

IMPLEMENT_CLASS(UTestGameInstance, "/Script/FrameworkTests")
{
}

void UTestGameInstance::Init()
{
	UGameInstance::Init();
	// The suffix shows whether a world was already there when Init ran.
	FrameworkLog().push_back(std::string("GameInstance:Init:") + (GetWorld() ? "World" : "NoWorld"));
}

void UTestGameInstance::OnStart()
{
	UGameInstance::OnStart();
	FrameworkLog().push_back("GameInstance:OnStart");
}

void UTestGameInstance::Shutdown()
{
	// Logged before the base class shuts down, so whatever that call logs would come after it.
	FrameworkLog().push_back("GameInstance:Shutdown");
	UGameInstance::Shutdown();
}

IMPLEMENT_CLASS(UTestViewportClient, "/Script/FrameworkTests")
{
}

void UTestViewportClient::Tick(float DeltaTime)
{
	UGameViewportClient::Tick(DeltaTime);
	Deltas.push_back(DeltaTime);
	FrameworkLog().push_back("Viewport:Tick");
}
