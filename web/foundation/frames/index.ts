export { FRAME_SANDBOX, type FrameKind } from './frameSandbox';
export { useFrameSandbox } from './useFrameSandbox';
