// Registration of the empty rendering stand-ins.
#include "Platform/Framework/Engine/MaterialInstanceDynamic.h"
#include "Platform/Framework/Engine/MaterialInterface.h"
#include "Platform/Framework/Engine/MinimalViewInfo.h"
#include "Platform/Framework/Engine/RuntimeFloatCurve.h"
#include "Platform/Framework/Engine/StaticMesh.h"
#include "Platform/Framework/Engine/Texture2D.h"
#include "Platform/Framework/Engine/WeightedBlendables.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UMaterialInterface, "/Script/Engine")
{
}

UMaterialInstanceDynamic* UMaterialInstanceDynamic::Create(UMaterialInterface* ParentMaterial, UObject* InOuter)
{
	// The new instance starts with empty parameter maps. Values set on a parent are not copied in;
	// they are reached only through Parent.
	UMaterialInstanceDynamic* Instance = NewObject<UMaterialInstanceDynamic>(InOuter);
	Instance->Parent = ParentMaterial;
	return Instance;
}

IMPLEMENT_CLASS(UMaterialInstanceDynamic, "/Script/Engine")
{
	// Of the parameter maps only this one holds object pointers; the vector and scalar maps hold
	// plain values and are not registered, so reflection does not see them.
	Class.Property("TextureParameterValues", &ThisClass::TextureParameterValues);
	Class.Property("Parent", &ThisClass::Parent);
}

IMPLEMENT_CLASS(UTexture2D, "/Script/Engine")
{
}

IMPLEMENT_CLASS(UStaticMesh, "/Script/Engine")
{
}

IMPLEMENT_STRUCT(FMinimalViewInfo, "/Script/Engine")
{
	// Only these four fields are registered. Place, rotation, projection mode and the near planes
	// are used from C++ directly and are not visible through the struct's properties.
	Struct.Property("FOV", &ThisStruct::FOV);
	Struct.Property("OrthoWidth", &ThisStruct::OrthoWidth);
	Struct.Property("OrthoFarClipPlane", &ThisStruct::OrthoFarClipPlane);
	Struct.Property("AspectRatio", &ThisStruct::AspectRatio);
}

IMPLEMENT_STRUCT(FWeightedBlendable, "/Script/Engine")
{
	Struct.Property("Weight", &ThisStruct::Weight);
	Struct.Property("Object", &ThisStruct::Object);
}

IMPLEMENT_STRUCT(FWeightedBlendables, "/Script/Engine")
{
	Struct.Property("Array", &ThisStruct::Array);
}

// Registers the type without properties, so its keys are not visible to reflection.
IMPLEMENT_STRUCT(FRuntimeFloatCurve, "/Script/Engine")
{
}
