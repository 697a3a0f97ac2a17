/*
 * Checks a bounded message channel in its non-blocking and its asynchronous use. The synchronous
 * tests fill, drain and close a channel and compare the returned statuses; the asynchronous ones
 * run completions on a local io_context, which the test polls by hand, so no second thread or
 * timing is involved. Messages are numbered through one helper, so a lost or reordered message
 * shows as a mismatch. Closing is tested from both ends: by the receiver, and by the last sender
 * going away.
 */
#include "CrdtLib/bridge/BoundedChannel.h"

#include <boost/asio/io_context.hpp>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace
{
using kor_crdt::make_bounded_channel;
using kor_crdt::SendStatus;
using kor_crdt::TryRecvStatus;
using kor_crdt::TrySendResult;
using Bytes = std::vector<unsigned char>;

// Puts the low byte first, so numbers above 255 stay distinct: 1024 becomes {0, 4}, where one byte
// alone would repeat after 256 messages.
Bytes bytes_of(int Value)
{
	return Bytes{static_cast<unsigned char>(Value & 0xFF), static_cast<unsigned char>(Value >> 8)};
}

TEST(BoundedChannel, ResultTextsAreTheLogTexts)
{
	EXPECT_EQ(kor_crdt::to_text(TrySendResult::Full), "Full(..)");
	EXPECT_EQ(kor_crdt::to_text(TrySendResult::Closed), "Closed(..)");
	EXPECT_EQ(kor_crdt::ChannelCapacity, 1024u);
}

TEST(BoundedChannel, HoldsCapacityMessagesInOrderAndRefusesTheNext)
{
	// Without an argument the channel has the default capacity, 1024, so the loop below fills it
	// exactly.
	auto Channel = make_bounded_channel<Bytes>();
	for (int Index = 0; Index < 1024; ++Index)
	{
		ASSERT_EQ(Channel.Sender.try_send(bytes_of(Index)), TrySendResult::Sent) << Index;
	}
	EXPECT_EQ(Channel.Sender.try_send(bytes_of(1024)), TrySendResult::Full);
	for (int Index = 0; Index < 1024; ++Index)
	{
		auto Received = Channel.Receiver.try_recv();
		ASSERT_EQ(Received.Status, TryRecvStatus::Received);
		EXPECT_EQ(*Received.Value, bytes_of(Index));
	}
	EXPECT_EQ(Channel.Receiver.try_recv().Status, TryRecvStatus::Empty);
	// A taken message frees its slot again.
	EXPECT_EQ(Channel.Sender.try_send(bytes_of(7)), TrySendResult::Sent);
}

TEST(BoundedChannel, DroppedReceiverClosesForEverySender)
{
	auto Channel = make_bounded_channel<Bytes>(4);
	const auto Copy = Channel.Sender;
	Channel.Receiver.close();
	EXPECT_EQ(Channel.Sender.try_send(bytes_of(1)), TrySendResult::Closed);
	EXPECT_EQ(Copy.try_send(bytes_of(2)), TrySendResult::Closed);
	EXPECT_TRUE(Copy.is_closed());
}

TEST(BoundedChannel, ReceiverDrainsThenSeesClosedOnceAllSendersAreGone)
{
	auto State = make_bounded_channel<Bytes>(4);
	kor_crdt::ChannelReceiver<Bytes> Receiver = std::move(State.Receiver);
	{
		// Moving the sender into this scope leaves it and its copy as the last senders; both end
		// at the brace, while message 2 is still queued.
		auto Sender = std::move(State.Sender);
		const auto Copy = Sender;
		ASSERT_EQ(Copy.try_send(bytes_of(1)), TrySendResult::Sent);
		EXPECT_EQ(Receiver.try_recv().Status, TryRecvStatus::Received);
		ASSERT_EQ(Sender.try_send(bytes_of(2)), TrySendResult::Sent);
	}
	EXPECT_EQ(Receiver.try_recv().Status, TryRecvStatus::Received);
	// Closed is reported only after the queued message was taken; before that the receive above
	// still succeeds.
	EXPECT_EQ(Receiver.try_recv().Status, TryRecvStatus::Closed);
}

TEST(BoundedChannel, AsyncReceiveWaitsForTheNextMessageAndEndsOnClose)
{
	boost::asio::io_context Context;
	auto State = make_bounded_channel<Bytes>(4);
	std::vector<std::optional<Bytes>> Received;
	// Each call asks for one message only, so the test calls it again for the second receive.
	auto Receive = [&] { State.Receiver.async_recv(Context.get_executor(), [&](std::optional<Bytes> Value) { Received.push_back(std::move(Value)); }); };

	Receive();
	Context.poll();
	EXPECT_TRUE(Received.empty());
	ASSERT_EQ(State.Sender.try_send(bytes_of(5)), TrySendResult::Sent);
	// A poll that runs out of work stops the io_context, and a stopped context runs no handlers
	// until restart().
	Context.restart();
	Context.poll();
	ASSERT_EQ(Received.size(), 1u);
	EXPECT_EQ(Received[0], bytes_of(5));

	Receive();
	{
		auto Gone = std::move(State.Sender);
	}
	Context.restart();
	Context.poll();
	ASSERT_EQ(Received.size(), 2u);
	// An empty optional marks the end of the channel, as distinct from an empty message.
	EXPECT_FALSE(Received[1].has_value());
}

TEST(BoundedChannel, AsyncSendWaitsForRoomAndKeepsOrder)
{
	boost::asio::io_context Context;
	auto Channel = make_bounded_channel<Bytes>(2);
	std::vector<SendStatus> Completed;
	for (int Index = 0; Index < 4; ++Index)
	{
		Channel.Sender.async_send(bytes_of(Index), Context.get_executor(), [&](SendStatus Status) { Completed.push_back(Status); });
	}
	Context.poll();
	// Sends 0 and 1 fit the capacity of 2 and complete; 2 and 3 stay waiting.
	EXPECT_EQ(Completed.size(), 2u);
	EXPECT_EQ(Channel.Sender.try_send(bytes_of(9)), TrySendResult::Full);

	// All four messages arrive although the context is not polled in between: taking one lets a
	// waiting send into the free slot. Only the completions wait for the next poll.
	for (int Index = 0; Index < 4; ++Index)
	{
		auto Received = Channel.Receiver.try_recv();
		ASSERT_EQ(Received.Status, TryRecvStatus::Received) << Index;
		EXPECT_EQ(*Received.Value, bytes_of(Index));
	}
	Context.restart();
	Context.poll();
	EXPECT_EQ(Completed, std::vector<SendStatus>(4, SendStatus::Sent));
}

TEST(BoundedChannel, WaitingSenderLearnsOfTheClosedReceiver)
{
	boost::asio::io_context Context;
	auto Channel = make_bounded_channel<Bytes>(1);
	ASSERT_EQ(Channel.Sender.try_send(bytes_of(1)), TrySendResult::Sent);
	std::optional<SendStatus> Completed;
	Channel.Sender.async_send(bytes_of(2), Context.get_executor(), [&](SendStatus Status) { Completed = Status; });
	Context.poll();
	EXPECT_FALSE(Completed.has_value());
	Channel.Receiver.close();
	Context.restart();
	Context.poll();
	EXPECT_EQ(Completed, SendStatus::Closed);
}
}
