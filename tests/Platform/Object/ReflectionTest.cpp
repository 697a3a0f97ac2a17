/*
 * Checks the reflection layer through its public face: walking members, reading flags and
 * metadata, calling functions by name, converting values to and from text, and casting to
 * interfaces. The expected values restate the registrations in ObjectTestTypes.cpp, so the two
 * must change together. Most tests fetch a class, struct or enum record, find a property or
 * function in it by name, and apply that to an object made with NewObject. The C++ member is then
 * compared with what reflection read or wrote.
 */
#include "ObjectTestTypes.h"

#include "Platform/Object/Delegates/ScriptDelegate.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Package.h"
#include "Platform/Object/Properties/ArrayProperty.h"
#include "Platform/Object/Properties/EnumProperty.h"
#include "Platform/Object/Properties/MapProperty.h"
#include "Platform/Object/Properties/ObjectProperty.h"
#include "Platform/Object/Properties/StructProperty.h"
#include "Platform/Object/Reflection/Enum.h"
#include "Platform/Object/Reflection/FieldIterator.h"
#include "Platform/Object/Reflection/Function.h"
#include "Platform/Object/Reflection/ScriptStruct.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

TEST(Reflection, PropertiesAndFunctionsInWalkOrder)
{
	struct FMember
	{
		const char* Name;
		// Reflected spelling differs from the C++ declaration: std::string reads as FString,
		// std::vector as TArray, and TObjectPtr<UTestShape> as a plain UTestShape*.
		const char* TypeText;
	};
	// Own members first, then the base's, each in declaration order.
	const FMember ExpectedProperties[] = {
		{"Side", "double"},
		{"Buddy", "TScriptInterface<ITestDrawable>"},
		{"Area", "float"},
		{"Label", "FString"},
		{"bIsVisible", "bool"},
		{"Color", "ETestColor"},
		{"Parent", "UTestShape*"},
		{"Children", "TArray<UTestShape*>"},
		{"Watched", "TWeakObjectPtr<UTestShape>"},
		{"Linked", "TSet<UTestShape*>"},
		{"Named", "TMap<FName,UTestShape*>"},
		{"Scores", "TMap<UTestShape*,int32>"},
		{"Anchor", "FTestAnchor"},
		{"PreferredClass", "TSubclassOf<UTestShape>"},
		{"CachedValue", "int32"},
	};
	std::vector<std::string> Names;
	std::vector<std::string> Types;
	// The walk goes on into the super class, so 2 properties of UTestSquare and 13 of UTestShape
	// give 15 rows.
	for (TFieldIterator<FProperty> It(UTestSquare::StaticClass()); It; ++It)
	{
		Names.push_back(It->GetName());
		Types.push_back(It->GetCPPType());
	}
	// This must stop the test on a mismatch, because the loop below indexes the expected table by
	// the walked names and would run past its end if the walk were longer.
	ASSERT_EQ(Names.size(), std::size(ExpectedProperties));
	for (std::size_t Index = 0; Index < Names.size(); ++Index)
	{
		EXPECT_EQ(Names[Index], ExpectedProperties[Index].Name);
		EXPECT_EQ(Types[Index], ExpectedProperties[Index].TypeText) << ExpectedProperties[Index].Name;
	}

	std::vector<std::string> Functions;
	for (TFieldIterator<UFunction> It(UTestSquare::StaticClass()); It; ++It)
	{
		Functions.push_back(It->GetName());
	}
	EXPECT_EQ(Functions,
		(std::vector<std::string>{"GetSide", "GetArea", "SetArea", "AddNumbers", "Describe", "FillChildren", "IsTestingBuild"}));

	std::vector<std::string> OwnOnly;
	// ExcludeSuper ends the walk at the class itself, leaving just the two members UTestSquare
	// registers.
	for (TFieldIterator<FProperty> It(UTestSquare::StaticClass(), EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		OwnOnly.push_back(It->GetName());
	}
	EXPECT_EQ(OwnOnly, (std::vector<std::string>{"Side", "Buddy"}));
}

TEST(Reflection, FlagsMetadataAndDisplayNames)
{
	UClass* Class = UTestShape::StaticClass();
	const FProperty* Area = Class->FindPropertyByName("Area");
	ASSERT_NE(Area, nullptr);
	// HasAll needs every bit of the mask to be set, while HasAny is satisfied by one; the masks
	// below are chosen with that in mind.
	EXPECT_TRUE(Area->HasAllPropertyFlags(0x800000 | CPF_BlueprintReadOnly | CPF_Edit));
	EXPECT_FALSE(Area->HasAnyPropertyFlags(0x2000000000));
	EXPECT_EQ(Area->GetMetaData("DisplayName"), "Shape Area");
	EXPECT_EQ(Area->GetMetaData("descriptor"), "Type=Property, Unit=Area") << "metadata keys ignore case";
	EXPECT_EQ(Area->GetDisplayNameText(), "Shape Area");
	EXPECT_EQ(Area->GetOwnerClass(), Class);

	// Without DisplayName metadata the text is made from the property name: the leading b of a
	// bool is dropped and the rest is split at capitals, so bIsVisible gives "Is Visible".
	EXPECT_EQ(Class->FindPropertyByName("bIsVisible")->GetDisplayNameText(), "Is Visible");
	EXPECT_EQ(Class->FindPropertyByName("PreferredClass")->GetDisplayNameText(), "Preferred Class");
	EXPECT_TRUE(Class->FindPropertyByName("Parent")->HasAnyPropertyFlags(0x100000));
	// GetMetaData gives an empty string for a key that was not registered; it does not fall back
	// to the derived display name.
	EXPECT_EQ(Class->FindPropertyByName("Label")->GetMetaData("DisplayName"), "");

	const UFunction* GetArea = Class->FindFunctionByName("GetArea");
	ASSERT_NE(GetArea, nullptr);
	EXPECT_TRUE(GetArea->HasAllFunctionFlags(0x10 | 0x20 | 0x8 | FUNC_Native | FUNC_Const));
	EXPECT_EQ(GetArea->GetMetaData("SetterFunction"), "SetArea");
	EXPECT_EQ(GetArea->GetDisplayNameText(), "Area");
	EXPECT_EQ(GetArea->GetReturnProperty()->GetCPPType(), "float");
	EXPECT_EQ(GetArea->GetOwnerClass(), Class);
	EXPECT_EQ(UTestSquare::StaticClass()->FindFunctionByName("GetArea"), GetArea) << "found on the base";
	// The second argument turns off the search through super classes, so a function registered on
	// UTestShape is not found from UTestSquare.
	EXPECT_EQ(UTestSquare::StaticClass()->FindFunctionByName("GetArea", false), nullptr);
	EXPECT_TRUE(Class->FindFunctionByName("IsTestingBuild")->HasAnyFunctionFlags(FUNC_Static));
	// The flag follows from the signature: OutChildren is a non-const reference, and the
	// registration passes no flags of its own.
	EXPECT_TRUE(Class->FindFunctionByName("FillChildren")->HasAnyFunctionFlags(FUNC_HasOutParms));
}

TEST(Reflection, ClassRecords)
{
	UClass* Square = UTestSquare::StaticClass();
	EXPECT_EQ(Square->GetName(), "TestSquare") << "reflected names drop the prefix";
	EXPECT_EQ(Square->GetNativeName(), "UTestSquare");
	EXPECT_EQ(Square->GetPrefixCPP(), "U");
	EXPECT_EQ(Square->GetSuperClass(), UTestShape::StaticClass());
	EXPECT_EQ(Square->GetOuter()->GetName(), "/Script/PlatformTests");
	// A path is the package name, a dot and the reflected name, which is the form FindObject takes
	// below.
	EXPECT_EQ(Square->GetPathName(), "/Script/PlatformTests.TestSquare");
	EXPECT_EQ(Square->GetConfigName(), FName("Engine"));
	EXPECT_TRUE(Square->HasAllClassFlags(CLASS_Native | CLASS_Constructed));
	EXPECT_EQ(Square->GetPropertiesSize(), static_cast<int32>(sizeof(UTestSquare)));
	EXPECT_EQ(FindObject<UClass>(nullptr, "/Script/PlatformTests.TestShape"), UTestShape::StaticClass());
	// Masking first and then comparing with the same mask demands both flags; a plain nonzero test
	// would pass with just one.
	EXPECT_EQ(UTestDrawable::StaticClass()->GetClassFlags() & (CLASS_Interface | CLASS_Abstract), CLASS_Interface | CLASS_Abstract);
	// The class chain closes on itself here: the class of UClass is UClass. The super chain ends
	// instead, with null above UObject.
	EXPECT_EQ(UClass::StaticClass()->GetClass(), UClass::StaticClass());
	EXPECT_EQ(UObject::StaticClass()->GetSuperClass(), nullptr);
	EXPECT_EQ(NewObject<UTestDrawable>(), nullptr) << "interfaces cannot be made";
}

TEST(Reflection, FunctionsAreCalledByNameWithAParameterBlock)
{
	UTestShape* Shape = NewObject<UTestShape>(CreatePackage("/Test/Functions"));
	Shape->Area = 3.5f;

	// A zero-filled block is enough for a getter.
	UFunction* GetArea = Shape->FindFunction("GetArea");
	// The raw block has to be aligned and large enough for the parameters and the return value, as
	// ProcessEvent is handed only a pointer and no size.
	alignas(8) uint8 Block[16];
	std::memset(Block, 0, sizeof(Block));
	// Stops the test before the call if the block is too small, since the call would then write
	// past its end.
	ASSERT_LE(GetArea->GetParmsSize(), static_cast<int32>(sizeof(Block)));
	Shape->ProcessEvent(GetArea, Block);
	float Result = 0.0f;
	// The result lies inside the same block, at the offset the function reports, and is copied out
	// as bytes because the block is an array of uint8.
	std::memcpy(&Result, Block + GetArea->GetReturnValueOffset(), sizeof(float));
	EXPECT_EQ(Result, 3.5f);

	{
		FFunctionParameters Params(Shape->FindFunction("SetArea"));
		Params.Get<float>(0) = 8.0f;
		// A void function has no slot for a result, so its offset is the NoReturnValue marker and
		// must not be used to index the block.
		EXPECT_EQ(Params.GetFunction()->GetReturnValueOffset(), UFunction::NoReturnValue);
		Shape->ProcessEvent(Shape->FindFunction("SetArea"), Params.GetData());
		EXPECT_EQ(Shape->Area, 8.0f);
	}
	{
		UFunction* Add = Shape->FindFunction("AddNumbers");
		// Arguments can be reached by name as well as by index; the names are those listed at
		// registration.
		FFunctionParameters Params(Add);
		*static_cast<int32*>(Params.GetParameter(FName("A"))) = 40;
		*static_cast<int32*>(Params.GetParameter(FName("B"))) = 2;
		Shape->ProcessEvent(Add, Params.GetData());
		EXPECT_EQ(Params.GetReturnValue<int32>(), 42);
		// The return value counts as a parameter: A, B and the result make 3.
		EXPECT_EQ(Add->GetNumParms(), 3);
	}
	{
		UFunction* Describe = Shape->FindFunction("Describe");
		// A const std::string& argument is marked as both const and reference, and lacks the out
		// flag that FillChildren's argument has below.
		EXPECT_TRUE(Describe->GetOwnProperties()[0]->HasAllPropertyFlags(CPF_Parm | CPF_ConstParm | CPF_ReferenceParm));
		FFunctionParameters Params(Describe);
		Params.Get<std::string>(0) = "count";
		Params.Get<int32>(1) = 3;
		Shape->ProcessEvent(Describe, Params.GetData());
		EXPECT_EQ(Params.GetReturnValue<std::string>(), "count:3");
	}
	{
		// The shape is its own child, which gives the list one element for the call to copy into
		// the out parameter.
		Shape->Children = {Shape};
		UFunction* Fill = Shape->FindFunction("FillChildren");
		EXPECT_TRUE(Fill->GetOwnProperties()[0]->HasAllPropertyFlags(CPF_Parm | CPF_OutParm | CPF_ReferenceParm));
		FFunctionParameters Params(Fill);
		Shape->ProcessEvent(Fill, Params.GetData());
		EXPECT_EQ(Params.Get<std::vector<TObjectPtr<UTestShape>>>(0).size(), 1u);
	}
	{
		UFunction* Static = Shape->FindFunction("IsTestingBuild");
		FFunctionParameters Params(Static);
		// Set to true beforehand so that the false read afterwards can only come from the call
		// writing its result.
		Params.GetReturnValue<bool>() = true;
		Shape->ProcessEvent(Static, Params.GetData());
		EXPECT_FALSE(Params.GetReturnValue<bool>());
	}
}

TEST(Reflection, Enums)
{
	UEnum* Enum = StaticEnum<ETestColor>();
	EXPECT_EQ(Enum->GetName(), "ETestColor") << "enums keep their prefix";
	EXPECT_EQ(Enum->GetCppForm(), UEnum::ECppForm::EnumClass);
	ASSERT_EQ(Enum->NumEnums(), 5) << "markers and aliases are listed, with no extra entry";
	EXPECT_EQ(Enum->GetNameByIndex(1).ToString(), "ETestColor::Green");
	EXPECT_EQ(Enum->GetNameStringByIndex(1), "Green");
	EXPECT_EQ(Enum->GetNameStringByValue(2), "Blue") << "the first enumerator with the value";
	EXPECT_EQ(Enum->GetNameStringByValue(7), "");
	// A name may be given with or without the enum prefix, and an unknown one gives INDEX_NONE
	// rather than a valid value.
	EXPECT_EQ(Enum->GetValueByNameString("ETestColor::Count"), 3);
	EXPECT_EQ(Enum->GetValueByNameString("green"), 1) << "lookup ignores case";
	EXPECT_EQ(Enum->GetValueByNameString("Purple"), INDEX_NONE);
	EXPECT_EQ(Enum->GetValueByName(FName("Max")), 2);
	EXPECT_EQ(Enum->GetDisplayNameTextByValue(1), "Leaf Green");
	EXPECT_EQ(Enum->GetDisplayNameTextByValue(0), "Red");
	// The largest value is 3, from Count. The enumerator called Max is only 2, so the result comes
	// from the values and not from a name.
	EXPECT_EQ(Enum->GetMaxEnumValue(), 3);

	const FEnumProperty* Color = CastField<FEnumProperty>(UTestShape::StaticClass()->FindPropertyByName("Color"));
	ASSERT_NE(Color, nullptr);
	EXPECT_EQ(Color->GetEnum(), Enum);
	// One byte, because ETestColor is declared on uint8.
	EXPECT_EQ(Color->GetElementSize(), 1);
	UTestShape* Shape = NewObject<UTestShape>();
	std::string Text;
	Shape->Color = ETestColor::Blue;
	// Export writes the short name, while the import below also takes the prefixed one.
	Color->ExportTextItem(Text, Color->ContainerPtrToValuePtr(Shape));
	EXPECT_EQ(Text, "Blue");
	EXPECT_TRUE(Color->ImportText("ETestColor::Green", Color->ContainerPtrToValuePtr(Shape)));
	EXPECT_EQ(Shape->Color, ETestColor::Green);
}

TEST(Reflection, StructsAndTextForms)
{
	UScriptStruct* Struct = FTestAnchor::StaticStruct();
	EXPECT_EQ(Struct->GetName(), "TestAnchor");
	EXPECT_EQ(Struct->GetPropertiesSize(), static_cast<int32>(sizeof(FTestAnchor)));

	FTestAnchor A;
	A.X = 1.5;
	FTestAnchor B;
	Struct->CopyScriptStruct(&B, &A);
	EXPECT_EQ(B.X, 1.5);
	EXPECT_TRUE(Struct->CompareScriptStruct(&A, &B));

	// The object needs a package and a name, since references are exported as the path
	// /Test/Text.Textual and looked up by it again on import.
	UTestShape* Shape = NewObject<UTestShape>(CreatePackage("/Test/Text"), "Textual");
	Shape->Anchor = FTestAnchor{2.0, -3.25, Shape};
	// The null element checks that an empty reference is written as None and read back as null,
	// keeping its place in the array.
	Shape->Children = {Shape, nullptr};
	Shape->Named.Add("Self", Shape);
	// The comma and brackets would be separators inside a struct or array. A string exported on
	// its own is written bare, whereas the map key "Self" gets quotes.
	Shape->Label = "a, (b)";
	struct FCase
	{
		const char* Property;
		const char* Text;
	};
	const FCase Cases[] = {
		{"Anchor", "(X=2,Y=-3.25,Target=/Test/Text.Textual)"},
		{"Children", "(/Test/Text.Textual,None)"},
		{"Named", "((\"Self\",/Test/Text.Textual))"},
		{"Label", "a, (b)"},
		{"bIsVisible", "True"},
		{"Area", "0"},
	};
	// Importing into a second object shows that the text alone carries the value: after each
	// import, Identical compares the property on the two shapes.
	UTestShape* Other = NewObject<UTestShape>();
	for (const FCase& Case : Cases)
	{
		const FProperty* Property = UTestShape::StaticClass()->FindPropertyByName(Case.Property);
		std::string Text;
		Property->ExportTextItem(Text, Property->ContainerPtrToValuePtr(Shape));
		EXPECT_EQ(Text, Case.Text) << Case.Property;
		EXPECT_TRUE(Property->ImportText(Text, Property->ContainerPtrToValuePtr(Other))) << Case.Property;
		EXPECT_TRUE(Property->Identical(Property->ContainerPtrToValuePtr(Shape), Property->ContainerPtrToValuePtr(Other)))
			<< Case.Property;
	}
}

TEST(Reflection, Interfaces)
{
	UTestSquare* Square = NewObject<UTestSquare>();
	Square->Side = 3.0;
	UTestShape* Shape = NewObject<UTestShape>();
	UObject* AsObject = Square;

	EXPECT_TRUE(Square->Implements<UTestDrawable>());
	EXPECT_FALSE(Shape->Implements<UTestDrawable>());
	// The cast starts from UObject*, which has no C++ relation to ITestDrawable, so it depends on
	// the interface registered for the class.
	ITestDrawable* Drawable = Cast<ITestDrawable>(AsObject);
	ASSERT_NE(Drawable, nullptr);
	EXPECT_EQ(Drawable->Draw(), "square 3");
	EXPECT_EQ(Cast<ITestDrawable>(static_cast<UObject*>(Shape)), nullptr);
	EXPECT_EQ(Cast<UTestSquare>(Drawable), Square) << "back from the native side";

	const TScriptInterface<ITestDrawable> Script(Square);
	EXPECT_EQ(Script.GetObject(), Square);
	EXPECT_EQ(Script.GetInterface(), Drawable);
	EXPECT_TRUE(Script == TScriptInterface<ITestDrawable>(Square));
	const TScriptInterface<ITestDrawable> Without(Shape);
	EXPECT_EQ(Without.GetObject(), Shape) << "an object without the interface keeps a null interface";
	EXPECT_EQ(Without.GetInterface(), nullptr);

	const FInterfaceProperty* Buddy = CastField<FInterfaceProperty>(UTestSquare::StaticClass()->FindPropertyByName("Buddy"));
	ASSERT_NE(Buddy, nullptr);
	// Only the object is passed in, yet the interface pointer must be filled as well, as the next
	// check shows.
	Buddy->SetObjectPropertyValue(Buddy->ContainerPtrToValuePtr(Square), Square);
	EXPECT_EQ(Square->Buddy.GetInterface(), Drawable);
}

TEST(Reflection, ScriptDelegatesCallByFunctionName)
{
	UTestShape* Shape = NewObject<UTestShape>();
	TScriptDelegate<void(float)> SetArea;
	EXPECT_FALSE(SetArea.IsBound());
	SetArea.BindUFunction(Shape, "SetArea");
	ASSERT_TRUE(SetArea.IsBound());
	EXPECT_TRUE(SetArea.ExecuteIfBound(6.5f));
	EXPECT_EQ(Shape->Area, 6.5f);

	TScriptDelegate<void(float)> Missing;
	// Binding to a name that no function has is not an error at this point; it shows up as false
	// when the delegate is executed.
	Missing.BindUFunction(Shape, "NoSuchFunction");
	EXPECT_FALSE(Missing.ExecuteIfBound(1.0f));

	// The object is only marked, not yet collected, so its memory can still be read below to show
	// that Area kept 6.5.
	Shape->MarkAsGarbage();
	EXPECT_FALSE(SetArea.ExecuteIfBound(2.0f)) << "nothing runs once the object is gone";
	EXPECT_EQ(Shape->Area, 6.5f);
}
