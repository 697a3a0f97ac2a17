// FBrackenfoldRenderModule: the render module "BrackenfoldRender". Its start-up maps the virtual
// shader directory "/BrackenfoldRender" to the module's "Shaders" directory (the sources the build
// embedded stand in where the directory is missing) and registers the module's global shaders.
#pragma once

#include "Platform/Framework/Modules/ModuleInterface.h"

class FBrackenfoldRenderModule : public IModuleInterface
{
public:
	static constexpr const char* ShaderDirectory = "/BrackenfoldRender";

	void StartupModule() override;
};
