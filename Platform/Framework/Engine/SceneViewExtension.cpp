/*
 * Holds one process-wide list of weak references to extensions and turns the live, active ones
 * into a sorted list of strong references, which keeps them alive while the caller uses them.
 */
#include "Platform/Framework/Engine/SceneViewExtension.h"

#include <algorithm>
#include <mutex>

namespace
{
	struct FRegisteredExtensions
	{
		std::mutex Mutex;
		std::vector<std::weak_ptr<ISceneViewExtension>> Extensions;
	};

	FRegisteredExtensions& GetRegistered()
	{
		static FRegisteredExtensions Registered;
		return Registered;
	}
} // namespace

void FSceneViewExtensions::Register(const std::shared_ptr<ISceneViewExtension>& Extension)
{
	FRegisteredExtensions& Registered = GetRegistered();
	std::lock_guard Lock(Registered.Mutex);
	// Expired entries are removed only here; gathering just skips them.
	std::erase_if(Registered.Extensions, [](const std::weak_ptr<ISceneViewExtension>& Weak) { return Weak.expired(); });
	Registered.Extensions.push_back(Extension);
}

std::vector<std::shared_ptr<ISceneViewExtension>> FSceneViewExtensions::GatherActiveExtensions(const FSceneViewExtensionContext& Context)
{
	std::vector<std::shared_ptr<ISceneViewExtension>> Active;
	{
		FRegisteredExtensions& Registered = GetRegistered();
		std::lock_guard Lock(Registered.Mutex);
		for (const std::weak_ptr<ISceneViewExtension>& Weak : Registered.Extensions)
		{
			if (std::shared_ptr<ISceneViewExtension> Extension = Weak.lock())
			{
				Active.push_back(std::move(Extension));
			}
		}
	}
	// Asked after the lock is released, so an extension that registers another from this call does
	// not deadlock.
	std::erase_if(Active, [&Context](const std::shared_ptr<ISceneViewExtension>& Extension) { return !Extension->IsActiveThisFrame(Context); });
	// Stable, so priorities 0, 5, 0 become 5, then the two zeros in registration order.
	std::stable_sort(Active.begin(), Active.end(), [](const auto& A, const auto& B) { return A->GetPriority() > B->GetPriority(); });
	return Active;
}
