// UBFLineRenderSubsystem: the world subsystem that gives each game world its line render scene view
// extension; other worlds get none.
#pragma once

#include "Platform/Framework/Subsystems/WorldSubsystem.h"

#include <memory>

class FBFLineRenderSceneViewExtension;

class UBFLineRenderSubsystem : public UWorldSubsystem
{
	DECLARE_CLASS(UBFLineRenderSubsystem, UWorldSubsystem)

public:
	void Initialize(FSubsystemCollectionBase& Collection) override;
	// Releases the extension and unbinds the viewport client's query from it.
	void Deinitialize() override;

	const std::shared_ptr<FBFLineRenderSceneViewExtension>& GetExtension() const { return Extension; }

private:
	std::shared_ptr<FBFLineRenderSceneViewExtension> Extension;
};
