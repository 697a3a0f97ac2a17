/*
 * Checks that a base data object receives a unique, valid id when it is constructed, and that
 * reflection exposes the class and its private id field under the expected names.
 */
#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Package.h"
#include "Platform/Object/Properties/StructProperty.h"
#include "Platform/Object/Reflection/Class.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"

#include <gtest/gtest.h>

namespace
{
TEST(BaseDataObject, EachObjectGetsItsOwnIdAtConstruction)
{
	UBFBaseDataObject* First = NewObject<UBFBaseDataObject>();
	UBFBaseDataObject* Second = NewObject<UBFBaseDataObject>();
	EXPECT_TRUE(First->GetObjectId().IsValid());
	EXPECT_TRUE(Second->GetObjectId().IsValid());
	EXPECT_NE(First->GetObjectId(), Second->GetObjectId());
	// The class default object has an id too, and a new object must not inherit it as it would an
	// ordinary default value.
	EXPECT_NE(First->GetObjectId(), GetDefault<UBFBaseDataObject>()->GetObjectId());
	EXPECT_EQ(First->GetFriendlyName(), "");
}

TEST(BaseDataObject, IsReflectedInTheMainPackageWithItsPrivateId)
{
	UClass* Class = UBFBaseDataObject::StaticClass();
	EXPECT_EQ(Class->GetName(), "BFBaseDataObject");
	EXPECT_EQ(Class->GetPathName(), "/Script/Brackenfold.BFBaseDataObject");
	EXPECT_EQ(Class->GetSuperClass(), UObject::StaticClass());

	UBFBaseDataObject* Object = NewObject<UBFBaseDataObject>();
	FStructProperty* Id = CastField<FStructProperty>(Class->FindPropertyByName("ObjectId"));
	ASSERT_NE(Id, nullptr);
	EXPECT_EQ(Id->Struct, TBaseStructure<FGuid>::Get());
	EXPECT_TRUE(Id->HasAnyPropertyFlags(CPF_NativeAccessSpecifierPrivate));
	// The property adds its offset to the object's address, so this reads the private field
	// without the getter. Equal values show that the reflected field is the one GetObjectId
	// returns.
	EXPECT_EQ(*Id->ContainerPtrToValuePtr<FGuid>(Object), Object->GetObjectId());
}
}
