/*
 * Keeps one shared slot for the pusher in use: Install swaps its content, and Get reads it on each
 * call, falling back to a static plain pusher while the slot is empty.
 */
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFProductRepresentationPusher.h"

#include "Source/Brackenfold/Frameworks/RepresentationManager/BFDefaultProductRepresentationPusher.h"

namespace
{
	std::shared_ptr<IBFProductRepresentationPusher>& InstalledPusher()
	{
		static std::shared_ptr<IBFProductRepresentationPusher> Installed;
		return Installed;
	}
}

IBFProductRepresentationPusher& IBFProductRepresentationPusher::Get()
{
	static FBFDefaultProductRepresentationPusher Plain;
	const std::shared_ptr<IBFProductRepresentationPusher>& Installed = InstalledPusher();
	return Installed != nullptr ? *Installed : Plain;
}

std::shared_ptr<IBFProductRepresentationPusher> IBFProductRepresentationPusher::Install(std::shared_ptr<IBFProductRepresentationPusher> Pusher)
{
	// Taken out before the new one goes in, so the caller can reinstall it later.
	std::shared_ptr<IBFProductRepresentationPusher> Previous = std::move(InstalledPusher());
	InstalledPusher() = std::move(Pusher);
	return Previous;
}
