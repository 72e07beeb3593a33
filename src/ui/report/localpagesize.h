#pragma once

class QPagedPaintDevice;

// A4, or Letter where the locale measures in inches, with the margins every page of the
// program keeps.
void setLocalPageSize(QPagedPaintDevice &device);
