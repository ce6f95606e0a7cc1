import { Component, type ReactNode } from 'react';

interface SignInFlowBoundaryProps {
  onFail: () => void;
  children?: ReactNode;
}

/** Turns a sign-in flow that fails to load its code into the sign-in page's unreachable state, not a broken app. */
export class SignInFlowBoundary extends Component<SignInFlowBoundaryProps, { failed: boolean }> {
  state = { failed: false };

  static getDerivedStateFromError() {
    return { failed: true };
  }

  componentDidCatch() {
    this.props.onFail();
  }

  render() {
    return this.state.failed ? null : this.props.children;
  }
}
