// What the browser's process and its children inherit: the DevTools pipe and the standard streams,
// and no socket or file of this process, also one opened without close-on-exec.
#include "Platform/Browser/BrowserProcess.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

TEST(BrowserProcess, TheChildsChildrenHoldNoSocketOrFileOfTheProgram)
{
	const std::filesystem::path Dir = std::filesystem::temp_directory_path() / ("bf-browser-fds-" + std::to_string(getpid()));
	std::filesystem::create_directories(Dir);
	// A listening socket and a file as a library might open them: inherited by default.
	const int Listener = socket(AF_INET, SOCK_STREAM, 0);
	ASSERT_GE(Listener, 0);
	sockaddr_in Address{};
	Address.sin_family = AF_INET;
	Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
	ASSERT_EQ(bind(Listener, reinterpret_cast<const sockaddr*>(&Address), sizeof(Address)), 0);
	ASSERT_EQ(listen(Listener, 1), 0);
	const std::filesystem::path Marker = Dir / "program-file";
	const int File = open(Marker.c_str(), O_CREAT | O_RDWR, 0600);
	ASSERT_GE(File, 0);

	// The "browser" is a shell whose child lists the shell's descriptors and where they lead.
	const std::filesystem::path Listing = Dir / "descriptors";
	std::atomic<bool> bClosed{false};
	FBrowserProcess Process;
	std::string Error;
	ASSERT_TRUE(Process.Start(
		"sh", {"-c", "ls -l /proc/$$/fd > \"$0\"/descriptors.part && mv \"$0\"/descriptors.part \"$0\"/descriptors", Dir.string()}, Dir,
		[](std::string) {}, [&] { bClosed = true; }, Error))
		<< Error;
	const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
	while (!std::filesystem::exists(Listing) && std::chrono::steady_clock::now() < Deadline)
	{
		std::this_thread::sleep_for(std::chrono::milliseconds(10));
	}
	std::ifstream In(Listing);
	std::stringstream Text;
	Text << In.rdbuf();
	const std::string Descriptors = Text.str();
	ASSERT_NE(Descriptors.find(" 3 -> pipe:"), std::string::npos) << Descriptors;
	ASSERT_NE(Descriptors.find(" 4 -> pipe:"), std::string::npos) << Descriptors;
	EXPECT_EQ(Descriptors.find("socket:"), std::string::npos) << Descriptors;
	EXPECT_EQ(Descriptors.find(Marker.filename().string()), std::string::npos) << Descriptors;
	// (The shell keeps a copy of its own standard output on 10 while it redirects.)
	for (const char* Beyond : {" 5 -> ", " 6 -> ", " 7 -> "})
	{
		EXPECT_EQ(Descriptors.find(Beyond), std::string::npos) << Beyond << " in\n" << Descriptors;
	}
	close(File);
	close(Listener);
	std::filesystem::remove_all(Dir);
}
