// The LIVE editor's rows draw the page's switch in its state look (green when on).
import { Switch as PageSwitch, type SwitchProps as PageSwitchProps } from '../../components/Switch';

export type SwitchProps = Omit<PageSwitchProps, 'look'>;

export const Switch = (props: SwitchProps) => <PageSwitch {...props} look="state" />;
