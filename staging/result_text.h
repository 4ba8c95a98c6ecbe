// The five-line result text: stage, size, T, N and M lines, shown in the
// result box and copied to the clipboard for the report.
#pragma once

#include <vector>

#include "staging/catalogue.h"
#include "support/port.h"

namespace qorvex {

// A line of the case, every ticked descriptor of its group named: what a
// confirm shows alone in the result box.
Text ComposeSizeLine(const Staging& staging);
Text ComposeTLine(const Staging& staging);
Text ComposeNLine(const Staging& staging);
Text ComposeMLine(const Staging& staging);

// The whole text of the case after a Stage command: the stage line from its
// lookup, then the size, T, N and M lines, each naming only the
// descriptors that agree with the category staged; every line ends in CR LF.
Text ComposeResult(const Staging& staging);

// The descriptors of a group that the result's T, N or M line names beside
// the category staged, each as the line names it.
enum DescriptorGroupName { TDescriptors, NDescriptors, MDescriptors };
std::vector<Text> StagedDescriptors(const Staging& staging, DescriptorGroupName name);

// The label of the stage group the last Stage found, as the stage window and
// the stage line show it ("　ⅠA2期", "ⅡＡ期"); empty when none was found.
Text StageLabel(const Staging& staging);

// Puts the text into the case as what the result box shows, and into the
// box.
void showResultText(Staging& staging, Port& port, const Text& text);

// The Stage command's result: ComposeResult shown in the result box, then
// copied to the clipboard: once more at once if the first copy did not take,
// then again after short waits for about a second; the user is told when the
// copy never took, so that no earlier result is pasted unknowingly.
void showAndCopyResult(Staging& staging, Port& port);

// The part of the text after its last ASCII space; empty without a space.
Text TextAfterLastSpace(const Text& text);

}  // namespace qorvex
