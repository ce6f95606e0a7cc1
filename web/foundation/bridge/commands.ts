// Every shell command the page calls, in one place. Names are "<group>:<name>"
// for the shell's plug-ins; the program's own command has no group.
export const Commands = {
  listWindows: 'screenshots:list_windows',
  listMonitors: 'screenshots:list_monitors',
  captureWindow: 'screenshots:capture_window',
  captureMonitor: 'screenshots:capture_monitor',
  deleteWindowCapture: 'screenshots:delete_window_capture',
  deleteMonitorCapture: 'screenshots:delete_monitor_capture',
  deleteAllCaptures: 'screenshots:delete_all',
  openUrl: 'opener:open_url',
  revealItemInDir: 'opener:reveal_item_in_dir',
  readFileAsBase64: 'read_file_as_base64',
} as const;

export type Command = (typeof Commands)[keyof typeof Commands];

// Records the screen-capture commands answer with (wire field names).
export interface CapturableWindow {
  id: number;
  name: string;
  title: string;
  appName: string;
}

export interface CapturableMonitor {
  id: number;
  name: string;
}
