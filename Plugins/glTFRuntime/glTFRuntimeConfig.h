// The loader and static-mesh configurations of the glTF runtime plug-in.
#pragma once

#include "Platform/Core/CoreTypes.h"

class UObject;

struct FglTFRuntimeConfig
{
	// Centimetres per glTF unit (metres).
	double SceneScale = 100.0;
};

struct FglTFRuntimeMaterialsConfig
{
	bool bGeneratesMipMaps = false;
};

struct FglTFRuntimeStaticMeshConfig
{
	// The outer of the new mesh; the transient package when null.
	UObject* Outer = nullptr;
	FglTFRuntimeMaterialsConfig MaterialsConfig;
};
