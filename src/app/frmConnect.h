#pragma once

class QWidget;

// The connect prompt: asks "Connect" or "Work Offline" and leaves the answer in ConnectChosen
// (true for "Connect"; closing the prompt counts as "Work Offline").
namespace frmConnect {

void Show(QWidget *parent = nullptr);

} // namespace frmConnect
