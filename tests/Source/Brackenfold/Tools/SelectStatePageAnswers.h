// The page's part in an assembly tool start, as a test plays it: the requests for a default
// assembly that the local hub sent ("requestStartDefaultAssemblyTool"), and the page's answer
// ("structuralAssemblyToolStart") handed to the local hub as the page would send it.
#pragma once

#include "Source/Brackenfold/UI/Controllers/BFLocalhubController.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace BFTestPage
{
// Assemblies as the page describes them: one product of a frame, wall or deck role.
inline constexpr std::string_view FrameAssembly =
	R"({"id":"0000000A000000000000000000000000","products":[{"role":"column","productId":"00000001000000000000000000000000"}]})";
inline constexpr std::string_view WallAssembly =
	R"({"id":"0000000B000000000000000000000000","products":[{"role":"wall","productId":"00000002000000000000000000000000"}]})";
inline constexpr std::string_view DeckAssembly =
	R"({"id":"0000000C000000000000000000000000","products":[{"role":"structuralTopping","productId":"00000003000000000000000000000000"}]})";
inline constexpr std::string_view SquareStampPoints = R"([{"x":0,"y":0},{"x":400,"y":0},{"x":400,"y":200},{"x":0,"y":200}])";

struct FAssemblyRequest
{
	std::string Tool;
	std::string AssemblyType;
	bool operator==(const FAssemblyRequest&) const = default;
};

// Pulls the local hub's queue as the page does and returns the assembly requests in it, oldest
// first; the other commands pulled are dropped.
inline std::vector<FAssemblyRequest> TakeAssemblyRequests(FBFLocalhubController& Localhub)
{
	const nlohmann::json Queue = nlohmann::json::parse(Localhub.FlushCommandQueue().Object);
	std::vector<FAssemblyRequest> Requests;
	for (const nlohmann::json& Command : Queue["Commands"])
	{
		const nlohmann::json& Data = Command["Data"];
		if (Command["Signature"] == "message" && Data.value("__typename", "") == "requestStartDefaultAssemblyTool")
		{
			Requests.push_back({Data.value("tool", ""), Data.value("assemblyType", "")});
		}
	}
	return Requests;
}

// The page starts the tool ("stamp", "polyline", "rayline", "corridor") with the assembly;
// returns the local hub's answer.
inline bool AnswerAssemblyStart(FBFLocalhubController& Localhub, std::string_view Tool, std::string_view Assembly,
	std::string_view StampPoints = SquareStampPoints)
{
	const std::string Message = std::string(R"({"__typename":"structuralAssemblyToolStart","tool":")") + std::string(Tool) +
		R"(","assembly":)" + std::string(Assembly) + R"(,"stampPoints":)" + std::string(StampPoints) + "}";
	return Localhub.HandleMessage(Message).bSuccess;
}
} // namespace BFTestPage
