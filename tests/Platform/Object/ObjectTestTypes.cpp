/*
 * Registers the shared test types with the reflection system, pairing member names with member
 * pointers, flags and metadata. The tests find these entries through StaticClass, StaticStruct and
 * StaticEnum, then walk, read, write or call them. Names, order and flags act as test data: the
 * walk test compares them one by one, so a change here needs a matching change there. The
 * constructor, counters and reference callback of the object lifetime types are defined here too.
 */
#include "ObjectTestTypes.h"

#include "Platform/Object/GC/ReferenceCollector.h"
#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_ENUM(ETestColor, "/Script/PlatformTests")
{
	Enum.Value("Red", ETestColor::Red);
	Enum.Value("Green", ETestColor::Green).Meta("DisplayName", "Leaf Green");
	// Max has the same value as Blue, 2, and a lookup by value gives the first enumerator that has
	// it. Blue must stay ahead of Max for 2 to read back as "Blue".
	Enum.Value("Blue", ETestColor::Blue);
	Enum.Value("Count", ETestColor::Count);
	Enum.Value("Max", ETestColor::Max);
}

IMPLEMENT_STRUCT(FTestAnchor, "/Script/PlatformTests")
{
	Struct.Property("X", &ThisStruct::X);
	Struct.Property("Y", &ThisStruct::Y);
	Struct.Property("Target", &ThisStruct::Target);
}

IMPLEMENT_CLASS(UTestDrawable, "/Script/PlatformTests")
{
}

IMPLEMENT_CLASS(UTestShape, "/Script/PlatformTests")
{
	Class.Property("Area", &ThisClass::Area, CPF_Edit | CPF_BlueprintReadOnly | 0x800000)
		.Meta("DisplayName", "Shape Area")
		.Meta("Descriptor", "Type=Property, Unit=Area");
	Class.Property("Label", &ThisClass::Label, CPF_Edit);
	Class.Property("bIsVisible", &ThisClass::bIsVisible);
	Class.Property("Color", &ThisClass::Color);
	Class.Property("Parent", &ThisClass::Parent, 0x100000);
	// The containers hold references in different places: Children and Linked as elements, Named
	// as map values and Scores as map keys.
	Class.Property("Children", &ThisClass::Children);
	Class.Property("Watched", &ThisClass::Watched);
	Class.Property("Linked", &ThisClass::Linked);
	Class.Property("Named", &ThisClass::Named);
	Class.Property("Scores", &ThisClass::Scores);
	Class.Property("Anchor", &ThisClass::Anchor);
	Class.Property("PreferredClass", &ThisClass::PreferredClass);
	Class.Property("CachedValue", &ThisClass::CachedValue, CPF_Transient);
	// FUNC_Native and FUNC_Const are not passed here, yet the flags test expects both on this
	// function, so registration has to supply them.
	Class.Function("GetArea", &ThisClass::GetArea, {}, 0x10 | 0x20 | FUNC_BlueprintCosmetic)
		.Meta("DisplayName", "Area")
		.Meta("SetterFunction", "SetArea");
	// Parameter names are matched by position, since a member pointer carries types but no names.
	Class.Function("SetArea", &ThisClass::SetArea, {"NewArea"});
	Class.Function("AddNumbers", &ThisClass::AddNumbers, {"A", "B"});
	Class.Function("Describe", &ThisClass::Describe, {"Prefix", "Count"});
	Class.Function("FillChildren", &ThisClass::FillChildren, {"OutChildren"});
	Class.Function("IsTestingBuild", &ThisClass::IsTestingBuild, {}, FUNC_BlueprintCallable | FUNC_BlueprintPure);
}

IMPLEMENT_CLASS(UTestSquare, "/Script/PlatformTests")
{
	Class.Interface<ITestDrawable>();
	Class.Property("Side", &ThisClass::Side, 0x800000);
	Class.Property("Buddy", &ThisClass::Buddy);
	Class.Function("GetSide", &ThisClass::GetSide, {}, 0x10);
}

IMPLEMENT_CLASS(UTestShape_2, "/Script/PlatformTests") {}

UTestOwner::UTestOwner()
{
	// Part is made during construction, while Elsewhere is left for a test to point at some other
	// object.
	Part = CreateDefaultSubobject<UTestShape>("Part");
}

IMPLEMENT_CLASS(UTestOwner, "/Script/PlatformTests")
{
	Class.Property("Part", &ThisClass::Part);
	Class.Property("Elsewhere", &ThisClass::Elsewhere);
}

// The counters are shared by all instances and run on from test to test, so compare differences or
// zero them first.
int32 UTestLifetime::NumBeginDestroy = 0;
int32 UTestLifetime::NumFinishDestroy = 0;
int32 UTestLifetime::NumDestructed = 0;

IMPLEMENT_CLASS(UTestLifetime, "/Script/PlatformTests")
{
	Class.Property("Other", &ThisClass::Other);
}

void UTestCustomReferencer::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	// The base reports its own references first; leaving this call out would drop them.
	Super::AddReferencedObjects(InThis, Collector);
	Collector.AddReferencedObject(static_cast<UTestCustomReferencer*>(InThis)->Hidden, InThis);
}

// Hidden has no entry here, so the callback above is what reports it to the collector.
IMPLEMENT_CLASS(UTestCustomReferencer, "/Script/PlatformTests")
{
}

IMPLEMENT_STRUCT(FTestRecord, "/Script/PlatformTests")
{
	Struct.Property("Count", &ThisStruct::Count);
	Struct.Property("Ratio", &ThisStruct::Ratio);
	Struct.Property("bEnabled", &ThisStruct::bEnabled);
	Struct.Property("Title", &ThisStruct::Title);
	Struct.Property("Tag", &ThisStruct::Tag);
	Struct.Property("Caption", &ThisStruct::Caption);
	Struct.Property("Color", &ThisStruct::Color);
	Struct.Property("BigNumber", &ThisStruct::BigNumber);
	Struct.Property("ID", &ThisStruct::ID);
	Struct.Property("Position", &ThisStruct::Position);
	Struct.Property("Transform", &ThisStruct::Transform);
	Struct.Property("Anchors", &ThisStruct::Anchors);
	Struct.Property("Palette", &ThisStruct::Palette);
	Struct.Property("Numbers", &ThisStruct::Numbers);
	Struct.Property("Weights", &ThisStruct::Weights);
	Struct.Property("Points", &ThisStruct::Points);
	Struct.Property("Shape", &ThisStruct::Shape);
	Struct.Property("Shapes", &ThisStruct::Shapes);
	Struct.Property("Tint", &ThisStruct::Tint, CPF_Transient);
}
