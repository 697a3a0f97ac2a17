/*
 * Sets up the module when it starts and publishes the line flag enum to the reflection system.
 * Start-up first registers the embedded shaders and the source directory, then the shader types
 * that refer to sources by path, and last the subsystem class that creates the view extensions.
 */
#include "Source/BrackenfoldRender/BrackenfoldRenderModule.h"

#include "Platform/Framework/Modules/ModuleManager.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Platform/Render/ShaderRegistry.h"
#include "Source/Brackenfold/Enums/BFPrimitiveRenderFlags.h"
#include "Source/BrackenfoldRender/BFLineRenderShaders.h"
#include "Source/BrackenfoldRender/BFLineRenderSubsystem.h"

// Declared by hand here, so this signature has to be kept the same as the definition's.
void RegisterEmbeddedBrackenfoldRenderShaders();

// The names are separate string literals, so renaming an enumerator does not change its reflected
// name, and a new enumerator has no entry until one is added here.
IMPLEMENT_ENUM(EBFPrimitiveRenderFlags, "/Script/BrackenfoldRender")
{
	Enum.Value("DrawBaseNonDepthTested", EBFPrimitiveRenderFlags::DrawBaseNonDepthTested);
	Enum.Value("UnusedOne", EBFPrimitiveRenderFlags::UnusedOne);
	Enum.Value("UnusedTwo", EBFPrimitiveRenderFlags::UnusedTwo);
	Enum.Value("DrawWithDepthTest", EBFPrimitiveRenderFlags::DrawWithDepthTest);
	Enum.Value("DrawOnTopWithDepth", EBFPrimitiveRenderFlags::DrawOnTopWithDepth);
	Enum.Value("DrawDepthTestedOnMatchedSelectionIds", EBFPrimitiveRenderFlags::DrawDepthTestedOnMatchedSelectionIds);
	Enum.Value("DrawOnTop", EBFPrimitiveRenderFlags::DrawOnTop);
	Enum.Value("DrawBehind", EBFPrimitiveRenderFlags::DrawBehind);
	Enum.Value("DrawAddLittleDepthBias", EBFPrimitiveRenderFlags::DrawAddLittleDepthBias);
	Enum.Value("HasAnyDepthDependenceMask", EBFPrimitiveRenderFlags::HasAnyDepthDependenceMask);
}

void FBrackenfoldRenderModule::StartupModule()
{
	RegisterEmbeddedBrackenfoldRenderShaders();
	FShaderSourceDirectories::AddShaderSourceDirectoryMapping(ShaderDirectory, BF_RENDER_SHADER_DIR);
	BFLineRenderShaders::RegisterShaderTypes();
	// The subsystem class must exist before the first world is made.
	UBFLineRenderSubsystem::StaticClass();
}

IMPLEMENT_MODULE(FBrackenfoldRenderModule, BrackenfoldRender)
