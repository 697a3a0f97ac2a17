/*
 * Registers the test classes with reflection, then builds and tears down the project that tests
 * edit. Each added object takes its parent as outer, joins the parent's array and is then
 * registered with the project, whatever its depth. The constructor's snapshot request comes while
 * the project is still empty; the Add methods make no such request themselves.
 */
#include "tests/Source/Brackenfold/Events/Support/EventsTestProject.h"

#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMarkers.h"

namespace
{
constexpr EPropertyFlags OrderedChildArray = static_cast<EPropertyFlags>(BFPropertyMarkers::OrderedChildren);
}

IMPLEMENT_CLASS(UBFTestNode, "/Script/BrackenfoldTests")
{
	Class.Interface<IBFDeleteableData>();
}

IMPLEMENT_CLASS(UBFTestPolyLine, "/Script/BrackenfoldTests")
{
	Class.Interface<IBFDeleteableData>();
	Class.Property("Nodes", &ThisClass::Nodes, OrderedChildArray);
}

IMPLEMENT_CLASS(UBFTestLevel, "/Script/BrackenfoldTests")
{
	Class.Interface<IBFDeleteableData>();
}

IMPLEMENT_CLASS(UBFTestBuilding, "/Script/BrackenfoldTests")
{
	Class.Interface<IBFDeleteableData>();
	Class.Property("Levels", &ThisClass::Levels, OrderedChildArray);
}

IMPLEMENT_CLASS(UBFTestProject, "/Script/BrackenfoldTests")
{
	Class.Property("Buildings", &ThisClass::Buildings);
	Class.Property("PolyLines", &ThisClass::PolyLines);
	Class.Property("Others", &ThisClass::Others);
}

IMPLEMENT_CLASS(UBFTestFocusable, "/Script/BrackenfoldTests")
{
}

IMPLEMENT_CLASS(UBFTestOtherFocusable, "/Script/BrackenfoldTests")
{
}

IMPLEMENT_CLASS(UBFTestListener, "/Script/BrackenfoldTests")
{
}

// Flags is initialised before the body runs, so the data owner starts up under the given feature
// flags.
FBFEventsTestProject::FBFEventsTestProject(std::string_view FeatureFlags)
	: Flags(FeatureFlags)
{
	DataOwner = NewObject<UBFDataOwner>();
	// The fixture keeps a plain pointer, which does not hold the object against garbage
	// collection; the root does, until the destructor.
	DataOwner->AddToRoot();
	DataOwner->InitializeComponent();
	ProjectObject = NewObject<UBFTestProject>(DataOwner);
	DataOwner->ProjectData = ProjectObject;
	// Comes after ProjectData is set, so the request finds the project in place.
	DataOwner->Broker->RequestSnapshotUpdate();
}

// Members are destroyed after this body, so the flags and the report recorder still stand during
// the shutdown.
FBFEventsTestProject::~FBFEventsTestProject()
{
	// Lets the shared services go, so that the next data owner can install its own.
	DataOwner->UninitializeComponent();
	DataOwner->RemoveFromRoot();
}

UBFDataObjectChangeBroker* FBFEventsTestProject::Broker() const
{
	return DataOwner->Broker;
}

UBFTestBuilding* FBFEventsTestProject::AddBuilding(int32 NumLevels)
{
	UBFTestBuilding* Building = NewObject<UBFTestBuilding>(ProjectObject);
	ProjectObject->Buildings.push_back(Building);
	ProjectObject->RegisterCreatedObject(Building);
	// The building is registered before its levels: AddBuilding(2) registers three objects, parent
	// first. Zero or a negative count adds no levels.
	for (int32 Index = 0; Index < NumLevels; ++Index)
	{
		AddLevel(Building);
	}
	return Building;
}

UBFTestLevel* FBFEventsTestProject::AddLevel(UBFTestBuilding* Building)
{
	UBFTestLevel* Level = NewObject<UBFTestLevel>(Building);
	Building->Levels.push_back(Level);
	ProjectObject->RegisterCreatedObject(Level);
	return Level;
}

UBFTestPolyLine* FBFEventsTestProject::AddPolyLine(int32 NumNodes, uint64 Attributes)
{
	UBFTestPolyLine* PolyLine = NewObject<UBFTestPolyLine>(ProjectObject);
	// Set before registration, so the line is never registered with its default attributes.
	PolyLine->Attributes = Attributes;
	ProjectObject->PolyLines.push_back(PolyLine);
	ProjectObject->RegisterCreatedObject(PolyLine);
	for (int32 Index = 0; Index < NumNodes; ++Index)
	{
		AddNode(PolyLine);
	}
	return PolyLine;
}

UBFTestNode* FBFEventsTestProject::AddNode(UBFTestPolyLine* PolyLine)
{
	UBFTestNode* Node = NewObject<UBFTestNode>(PolyLine);
	PolyLine->Nodes.push_back(Node);
	ProjectObject->RegisterCreatedObject(Node);
	return Node;
}
