export * from './enums';
export type * from './records';
export * from './constants';
export * from './listReply';
export * from './avatars';
